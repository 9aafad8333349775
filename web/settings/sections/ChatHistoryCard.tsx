import { useState } from "react";
import { setRecord, setSetting } from "../../foundation/storage";
import { logActivity } from "../activity";
import { ConfirmDialog } from "../ConfirmDialog";
import { SettingToggle } from "../controls";
import { Note, Row } from "../layout";
import { useNote } from "../useNote";
import { useSettingsText } from "../useSettingsText";

/** Saving chat history; turning it off offers to delete the chats already stored. */
export function ChatHistoryCard() {
  const tr = useSettingsText();
  const [asking, setAsking] = useState(false);
  const { note, show } = useNote();

  const deleteHistory = async () => {
    setAsking(false);
    await setRecord("chat.threads", []);
    await setSetting("chat.drafts", {});
    void logActivity("Deleted chat history stored on this device");
    show(tr("settings.privacy.saveChat.deleted"), "ok", 3500);
  };

  return (
    <Row title={tr("settings.privacy.saveChat")} desc={tr("settings.privacy.saveChat.desc")} extra={<Note note={note} />}>
      <SettingToggle
        k="privacy.saveChatHistory"
        label={tr("settings.privacy.saveChat")}
        defaultOn
        onAfterChange={(on) => setAsking(!on)}
      />
      <ConfirmDialog
        open={asking}
        variant="danger"
        title={tr("settings.privacy.saveChat.delTitle")}
        message={tr("settings.privacy.saveChat.delMsg")}
        okLabel={tr("settings.privacy.saveChat.delOk")}
        cancelLabel={tr("settings.privacy.saveChat.delKeep")}
        onOk={() => void deleteHistory()}
        onCancel={() => setAsking(false)}
      />
    </Row>
  );
}
