import { useState } from "react";
import { ConfirmDialog } from "../ConfirmDialog";
import { Row } from "../layout";
import { reloadAfterSaving } from "../reload";
import { resetConfiguration } from "../reset";
import { useSettingsText } from "../useSettingsText";

export function ResetCard() {
  const tr = useSettingsText();
  const [confirming, setConfirming] = useState(false);

  const reset = async () => {
    await resetConfiguration();
    setConfirming(false);
    await reloadAfterSaving();
  };

  return (
    <Row title={tr("settings.reset.title")} desc={tr("settings.reset.desc")}>
      <button type="button" className="sbtn danger" onClick={() => setConfirming(true)}>
        {tr("settings.reset.btn")}
      </button>
      <ConfirmDialog
        open={confirming}
        variant="danger"
        title={tr("settings.reset.confirmTitle")}
        message={tr("settings.reset.confirmMsg")}
        okLabel={tr("settings.reset.ok")}
        cancelLabel={tr("settings.cancel")}
        onOk={() => void reset()}
        onCancel={() => setConfirming(false)}
      />
    </Row>
  );
}
