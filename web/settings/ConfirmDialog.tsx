import type { ReactNode } from "react";
import { Modal } from "./Modal";

interface ConfirmDialogProps {
  open: boolean;
  title: string;
  message: ReactNode;
  okLabel?: string;
  cancelLabel?: string;
  variant?: "default" | "danger";
  onOk: () => void;
  onCancel: () => void;
}

/** A question with OK and Cancel. It never closes itself: its owner closes it in onOk or onCancel. */
export function ConfirmDialog({
  open,
  title,
  message,
  okLabel = "OK",
  cancelLabel = "Cancel",
  variant = "default",
  onOk,
  onCancel,
}: ConfirmDialogProps) {
  if (!open) return null;
  return (
    <Modal
      title={title}
      onEscape={onCancel}
      onOutside={onCancel}
      footer={
        <>
          <button type="button" className="sbtn" onClick={onCancel}>
            {cancelLabel}
          </button>
          <button type="button" className={variant === "danger" ? "sbtn danger" : "sbtn primary"} onClick={onOk}>
            {okLabel}
          </button>
        </>
      }
    >
      {message}
    </Modal>
  );
}
