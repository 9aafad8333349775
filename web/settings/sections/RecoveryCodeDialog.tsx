import { useState, type CSSProperties } from "react";
import { isDesktop, saveTextFile } from "../../foundation/host";
import { logActivity } from "../activity";
import { CopyIcon, DownloadIcon } from "../icons";
import { Note } from "../layout";
import { Modal } from "../Modal";
import { errorText } from "../protection";
import { useNote } from "../useNote";
import { useSettingsText, type Translate } from "../useSettingsText";

const RECOVERY_CODE_BOX_STYLE: CSSProperties = {
  margin: "12px 0",
  padding: "16px 12px",
  border: "1px solid var(--border)",
  borderRadius: 10,
  background: "var(--panel-2)",
  fontFamily: "var(--font-mono)",
  fontSize: 17,
  fontWeight: 700,
  letterSpacing: "0.05em",
  lineHeight: 1.5,
  color: "var(--text)",
  textAlign: "center",
  wordBreak: "break-all",
  userSelect: "all",
};

const RECOVERY_CODE_FILE_NAME = "korvane-recovery-code.txt";

/** The recovery-code file: six lines of content and a final line feed, the code on the fifth. */
function recoveryCodeFileText(tr: Translate, code: string, now = new Date()): string {
  return (
    [
      tr("settings.enc.rc.file.h1"),
      "",
      tr("settings.enc.rc.file.note"),
      "",
      `${tr("settings.enc.rc.file.label")} ${code}`,
      `${tr("settings.enc.rc.file.created")} ${now.toISOString()}`,
    ].join("\n") + "\n"
  );
}

/** Shows the recovery code once; only "Done", after the tick, closes it. */
export function RecoveryCodeDialog({ code, onDone }: { code: string; onDone: () => void }) {
  const tr = useSettingsText();
  const [saved, setSaved] = useState(false);
  const { note, show } = useNote();

  const copy = async () => {
    try {
      await navigator.clipboard.writeText(code);
      show(tr("settings.enc.rc.copied"), "ok");
    } catch {
      show(tr("settings.enc.rc.copyFail"), "err");
    }
  };

  const save = async () => {
    try {
      const path = await saveTextFile(recoveryCodeFileText(tr, code), RECOVERY_CODE_FILE_NAME);
      if (path) {
        void logActivity("Saved the encryption recovery code to a file");
        show(tr("settings.enc.rc.saved", { path }), "ok");
      } else {
        show(tr(isDesktop() ? "settings.picker.cancelled" : "settings.picker.desktopOnly"), "err");
      }
    } catch (err) {
      // The write failed: the code is not on disk, and the host's text says why.
      show(errorText(err), "err");
    }
  };

  return (
    <Modal
      title={tr("settings.enc.rc.title")}
      cardStyle={{ width: 520 }}
      footer={
        <button type="button" className="sbtn primary" disabled={!saved} onClick={onDone}>
          {tr("settings.enc.rc.done")}
        </button>
      }
    >
      <p>{tr("settings.enc.rc.intro")}</p>
      <div style={RECOVERY_CODE_BOX_STYLE} data-testid="recovery-code">
        {code}
      </div>
      <p className="set-rc-warn">{tr("settings.enc.rc.warn")}</p>
      <div className="set-form-row">
        <button type="button" className="sbtn" onClick={() => void copy()}>
          <CopyIcon />
          {tr("settings.enc.rc.copy")}
        </button>
        <button type="button" className="sbtn" onClick={() => void save()}>
          <DownloadIcon />
          {tr("settings.enc.rc.save")}
        </button>
      </div>
      <Note note={note} />
      <label className="set-check">
        <input type="checkbox" checked={saved} onChange={(event) => setSaved(event.target.checked)} />
        {tr("settings.enc.rc.ack")}
      </label>
    </Modal>
  );
}
