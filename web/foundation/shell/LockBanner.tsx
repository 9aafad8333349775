import { useEffect, useState } from "react";
import { useI18n } from "../i18n";
import { checkStoreLocked } from "../storage";
import { PadlockIcon } from "./icons";
import { onActivateKey } from "./keyboard";

const ROW_STYLE = {
  display: "flex",
  alignItems: "center",
  gap: 10,
  padding: "8px 14px",
  fontSize: 12.5,
  color: "var(--on-accent)",
  background: "var(--danger)",
} as const;

/** The store is locked: asked on mount and on every setting event; `korvane:store-locked` sets it. */
function useStoreLocked(): boolean {
  const [locked, setLocked] = useState(false);
  useEffect(() => {
    let alive = true;
    const check = () => {
      void checkStoreLocked().then((value) => {
        if (alive) setLocked(value);
      });
    };
    const lock = () => setLocked(true);
    check();
    window.addEventListener("korvane:setting", check);
    window.addEventListener("korvane:store-locked", lock);
    return () => {
      alive = false;
      window.removeEventListener("korvane:setting", check);
      window.removeEventListener("korvane:store-locked", lock);
    };
  }, []);
  return locked;
}

export function LockBanner({ onUnlock }: { onUnlock: () => void }) {
  const { t } = useI18n();
  const locked = useStoreLocked();
  if (!locked) return null;
  return (
    <div className="lockbanner" role="alert" style={ROW_STYLE}>
      <PadlockIcon />
      <span>
        {t(
          "locked.banner",
          "Your data is locked on this machine — the app cannot read it and will not save changes.",
        )}
      </span>
      <a role="button" tabIndex={0} onClick={onUnlock} onKeyDown={onActivateKey(onUnlock)}>
        {t("locked.unlock", "Unlock")}
      </a>
    </div>
  );
}
