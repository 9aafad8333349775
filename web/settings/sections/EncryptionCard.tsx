// The "Data encryption" row: its state, turning encryption on, and unlocking with the recovery code.
import { useEffect, useState } from "react";
import { isDesktop } from "../../foundation/host";
import type { EncStatus } from "../../foundation/storage";
import { logActivity } from "../activity";
import { ConfirmDialog } from "../ConfirmDialog";
import { Note, Pill, Row } from "../layout";
import { enableEncryption, errorText, getEncStatus, unlockWithRecoveryCode } from "../protection";
import { reloadSoon } from "../reload";
import { useNote } from "../useNote";
import { useSettingsText } from "../useSettingsText";
import { RecoveryCodeDialog } from "./RecoveryCodeDialog";

type EncState = "checking" | "off" | "on" | "locked";

function stateOf(status: EncStatus | null): EncState {
  if (!status) return "checking";
  if (status.encrypted !== true) return "off";
  return status.unlocked === true ? "on" : "locked";
}

export function EncryptionCard() {
  const tr = useSettingsText();
  const [status, setStatus] = useState<EncStatus | null>(null);
  const [confirming, setConfirming] = useState(false);
  const [busy, setBusy] = useState(false);
  const [code, setCode] = useState<string | null>(null);
  const [input, setInput] = useState("");
  const { note, show, clear } = useNote();

  const readStatus = () => void getEncStatus().then(setStatus);
  useEffect(readStatus, []);

  const state = stateOf(status);

  const turnOn = async () => {
    setConfirming(false);
    clear();
    setBusy(true);
    try {
      const recoveryCode = await enableEncryption();
      void logActivity("Turned on at-rest encryption");
      setCode(recoveryCode);
      readStatus();
    } catch (err) {
      show(`${tr("settings.enc.failed")} ${errorText(err)}`, "err");
    } finally {
      setBusy(false);
    }
  };

  const unlock = async () => {
    clear();
    const typed = input.trim();
    if (!typed) {
      show(tr("settings.enc.unlock.empty"), "err");
      return;
    }
    setBusy(true);
    try {
      await unlockWithRecoveryCode(typed);
      show(tr("settings.enc.unlock.ok"), "ok");
      // Busy stays on until the page reloads.
      reloadSoon();
    } catch (err) {
      show(errorText(err), "err");
      setBusy(false);
    }
  };

  const pill =
    state === "off" ? (
      <Pill kind="warn">{tr("settings.enc.state.off")}</Pill>
    ) : state === "on" ? (
      <Pill kind="ok">{tr("settings.enc.state.on")}</Pill>
    ) : state === "locked" ? (
      <Pill kind="warn">{tr("settings.enc.state.locked")}</Pill>
    ) : null;

  return (
    <>
      <Row
        title={
          <>
            {tr("settings.enc.title")} {pill}
          </>
        }
        desc={state === "checking" ? tr("settings.enc.checking") : tr(`settings.enc.desc.${state}`)}
        extra={
          <>
            {state === "locked" && (
              <input
                className="set-input set-code-input"
                value={input}
                placeholder={tr("settings.enc.unlock.ph")}
                aria-label={tr("settings.enc.unlock.ph")}
                spellCheck={false}
                autoComplete="off"
                autoCorrect="off"
                autoCapitalize="off"
                disabled={busy}
                onChange={(event) => setInput(event.target.value)}
                onKeyDown={(event) => {
                  if (event.key === "Enter") void unlock();
                }}
              />
            )}
            <Note note={note} />
          </>
        }
      >
        {state === "off" && (
          <button
            type="button"
            className="sbtn primary"
            disabled={busy || !isDesktop()}
            title={isDesktop() ? undefined : tr("settings.picker.desktopOnlyShort")}
            onClick={() => setConfirming(true)}
          >
            {busy ? tr("settings.enc.working") : tr("settings.enc.turnOn")}
          </button>
        )}
        {state === "locked" && (
          <button type="button" className="sbtn primary" disabled={busy} onClick={() => void unlock()}>
            {busy ? tr("settings.enc.unlock.working") : tr("settings.enc.unlock.btn")}
          </button>
        )}
      </Row>
      <ConfirmDialog
        open={confirming}
        title={tr("settings.enc.confirmTitle")}
        message={
          <>
            {(["protects", "notprotect", "nobackdoor"] as const).map((part) => (
              <p key={part}>
                <b>{tr(`settings.enc.confirm.${part}.h`)}</b>
                <br />
                {tr(`settings.enc.confirm.${part}.b`)}
              </p>
            ))}
            <p className="set-muted">{tr("settings.enc.confirm.next")}</p>
          </>
        }
        okLabel={tr("settings.enc.confirmOk")}
        cancelLabel={tr("settings.cancel")}
        onOk={() => void turnOn()}
        onCancel={() => setConfirming(false)}
      />
      {code !== null && (
        <RecoveryCodeDialog
          code={code}
          onDone={() => {
            setCode(null);
            readStatus();
          }}
        />
      )}
    </>
  );
}
