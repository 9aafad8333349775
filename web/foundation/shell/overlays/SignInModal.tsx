import { useEffect, useRef, useState, type KeyboardEvent } from "react";
import { requestSignInCode, verifySignInCode } from "../../broker";
import { useI18n } from "../../i18n";
import { emitSettingChanged } from "../../storage";
import { CrossIcon } from "../icons";

type Step = "email" | "code" | "done";

const CLOSE_AFTER_SIGN_IN_MS = 900;
const EMAIL_SHAPE = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export const isWellFormedEmail = (email: string) => EMAIL_SHAPE.test(email.trim());

const failureText = (err: unknown, fallback: string) => (err instanceof Error ? err.message : fallback);

const onEnter = (action: () => void) => (event: KeyboardEvent) => {
  if (event.key === "Enter") action();
};

/** One-time-code sign-in, opened by `korvane:signin` from anywhere. */
export function SignInModal() {
  const { t } = useI18n();
  const [open, setOpen] = useState(false);
  const [step, setStep] = useState<Step>("email");
  const [email, setEmail] = useState("");
  const [code, setCode] = useState("");
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState("");
  const closeTimer = useRef<ReturnType<typeof setTimeout>>(undefined);

  useEffect(() => {
    const onSignIn = () => {
      clearTimeout(closeTimer.current);
      setStep("email");
      setCode("");
      setError("");
      setOpen(true);
    };
    window.addEventListener("korvane:signin", onSignIn);
    return () => {
      window.removeEventListener("korvane:signin", onSignIn);
      clearTimeout(closeTimer.current);
    };
  }, []);

  if (!open) return null;

  const close = () => setOpen(false);
  const canSend = !busy && isWellFormedEmail(email);
  const canVerify = !busy && code.trim().length >= 4;

  const sendCode = async () => {
    if (!canSend) return;
    setBusy(true);
    setError("");
    try {
      await requestSignInCode(email.trim());
      setStep("code");
    } catch (err) {
      setError(failureText(err, "Couldn't send the code."));
    }
    setBusy(false);
  };

  const verify = async () => {
    if (!canVerify) return;
    setBusy(true);
    setError("");
    try {
      await verifySignInCode(email.trim(), code.trim());
      setStep("done");
      emitSettingChanged("auth.jwt");
      closeTimer.current = setTimeout(close, CLOSE_AFTER_SIGN_IN_MS);
    } catch (err) {
      setError(failureText(err, "Invalid or expired code."));
    }
    setBusy(false);
  };

  const closeLabel = t("common.close", "Close");
  const errorLine = error && <div className="signin-err">{error}</div>;

  return (
    <div className="signin-backdrop" onClick={close}>
      <div
        className="signin-card"
        role="dialog"
        aria-modal="true"
        aria-labelledby="signin-title"
        onClick={(event) => event.stopPropagation()}
      >
        <div className="signin-head">
          <div className="signin-title" id="signin-title">
            {t("auth.title", "Sign in / Create account")}
          </div>
          <button type="button" className="signin-x" title={closeLabel} aria-label={closeLabel} onClick={close}>
            <CrossIcon />
          </button>
        </div>

        {step === "email" && (
          <>
            <p className="signin-sub">{t("auth.emailSub", "We'll email you a 6-digit code. No password needed.")}</p>
            <input
              className="signin-inp"
              type="email"
              autoFocus
              value={email}
              placeholder={t("auth.emailPlaceholder", "you@example.com")}
              disabled={busy}
              onChange={(event) => setEmail(event.target.value)}
              onKeyDown={onEnter(() => void sendCode())}
            />
            {errorLine}
            <button type="button" className="signin-btn" disabled={!canSend} onClick={() => void sendCode()}>
              {busy ? t("auth.sending", "Sending…") : t("auth.sendCode", "Send code")}
            </button>
          </>
        )}

        {step === "code" && (
          <>
            <p className="signin-sub">
              {t("auth.codeSub", "Enter the 6-digit code sent to")} <b>{email}</b>.
            </p>
            <input
              className="signin-inp"
              inputMode="numeric"
              autoComplete="one-time-code"
              autoFocus
              value={code}
              placeholder="123456"
              onChange={(event) => setCode(event.target.value.replace(/\D/g, "").slice(0, 6))}
              onKeyDown={onEnter(() => void verify())}
            />
            {errorLine}
            <button type="button" className="signin-btn" disabled={!canVerify} onClick={() => void verify()}>
              {busy ? t("auth.verifying", "Verifying…") : t("auth.verify", "Verify & sign in")}
            </button>
            <button type="button" className="signin-link" disabled={busy} onClick={() => void sendCode()}>
              {t("auth.resend", "Resend code")}
            </button>
          </>
        )}

        {step === "done" && <div className="signin-done">{t("auth.done", "Signed in — welcome!")}</div>}
      </div>
    </div>
  );
}
