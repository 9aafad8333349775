import { useState } from "react";
import { Modal } from "../Modal";
import { useSettingsText } from "../useSettingsText";

interface PasswordDialogProps {
  open: boolean;
  title: string;
  intro: string;
  okLabel: string;
  /** Asks for the password twice. */
  confirmField: boolean;
  busy?: boolean;
  error?: string;
  onSubmit: (password: string) => void;
  onCancel: () => void;
}

/** Asks for a backup's password. The password is passed exactly as typed, never trimmed. */
export function PasswordDialog({ open, ...props }: PasswordDialogProps) {
  // Mounted afresh on each opening, so both inputs and the own error start empty.
  return open ? <OpenPasswordDialog {...props} /> : null;
}

function OpenPasswordDialog({
  title,
  intro,
  okLabel,
  confirmField,
  busy = false,
  error = "",
  onSubmit,
  onCancel,
}: Omit<PasswordDialogProps, "open">) {
  const tr = useSettingsText();
  const [password, setPassword] = useState("");
  const [again, setAgain] = useState("");
  const [ownError, setOwnError] = useState("");

  const submit = () => {
    if (busy) return;
    if (password === "") return setOwnError(tr("settings.backup.pw.required"));
    if (confirmField && password !== again) return setOwnError(tr("settings.backup.pw.mismatch"));
    setOwnError("");
    onSubmit(password);
  };
  const shown = ownError || error;

  return (
    <Modal
      title={title}
      onEscape={onCancel}
      onOutside={busy ? undefined : onCancel}
      footer={
        <>
          <button type="button" className="sbtn" disabled={busy} onClick={onCancel}>
            {tr("settings.cancel")}
          </button>
          <button type="button" className="sbtn primary" disabled={busy} onClick={submit}>
            {busy ? tr("settings.backup.working") : okLabel}
          </button>
        </>
      }
    >
      <p>{intro}</p>
      <p className="set-rc-warn">{tr("settings.backup.pw.warn")}</p>
      <div className="set-form">
        <input
          className="set-input"
          type="password"
          autoFocus
          autoComplete="new-password"
          placeholder={tr("settings.backup.pw.ph")}
          aria-label={tr("settings.backup.pw.ph")}
          disabled={busy}
          value={password}
          onChange={(event) => setPassword(event.target.value)}
          onKeyDown={(event) => {
            if (event.key === "Enter" && !confirmField) submit();
          }}
        />
        {confirmField && (
          <input
            className="set-input"
            type="password"
            autoComplete="new-password"
            placeholder={tr("settings.backup.pw.ph2")}
            aria-label={tr("settings.backup.pw.ph2")}
            disabled={busy}
            value={again}
            onChange={(event) => setAgain(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter") submit();
            }}
          />
        )}
      </div>
      {shown && (
        <div className="set-note err" role="alert">
          {shown}
        </div>
      )}
    </Modal>
  );
}
