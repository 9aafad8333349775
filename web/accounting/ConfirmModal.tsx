import type { ReactNode } from "react";
import { Modal } from "./Modal";
import type { Translate } from "./useAccountingText";

interface ConfirmModalProps {
  open: boolean;
  tr: Translate;
  title: string;
  onCancel: () => void;
  onConfirm: () => void;
  children: ReactNode;
}

/** The narrow card that asks before something is deleted for good. */
export function ConfirmModal({ open, tr, title, onCancel, onConfirm, children }: ConfirmModalProps) {
  return (
    <Modal
      open={open}
      onClose={onCancel}
      size="confirm"
      icon="trash"
      title={title}
      closeLabel={tr("common.close", undefined, "Close")}
      foot={
        <>
          <button type="button" className="tbtn" onClick={onCancel}>
            {tr("accounting.btn.cancel")}
          </button>
          <button type="button" className="tbtn danger" onClick={onConfirm}>
            {tr("accounting.btn.delete")}
          </button>
        </>
      }
    >
      <p className="confirmmsg">{children}</p>
    </Modal>
  );
}
