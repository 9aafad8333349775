// The small buttons under an answer.
import { useEffect, useRef, useState, type ReactNode } from "react";
import { CheckIcon } from "../../foundation/shell";
import { DownloadIcon } from "../shared/icons";

const CONFIRM_MS = 1400;

function useConfirmation() {
  const [shown, setShown] = useState(false);
  const timer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(timer.current), []);
  const show = () => {
    window.clearTimeout(timer.current);
    setShown(true);
    timer.current = window.setTimeout(() => setShown(false), CONFIRM_MS);
  };
  return { shown, show };
}

export function CopyAction({ icon, label, okLabel, onAct }: { icon: ReactNode; label: string; okLabel: string; onAct: () => void }) {
  const { shown, show } = useConfirmation();
  return (
    <button
      type="button"
      className={`cact${shown ? " ok" : ""}`}
      onClick={() => {
        onAct();
        show();
      }}
    >
      {shown ? <CheckIcon /> : icon}
      {shown ? okLabel : label}
    </button>
  );
}

export function ExportAction({ onExport, label, okLabel }: { onExport: () => Promise<boolean>; label: string; okLabel: string }) {
  const { shown, show } = useConfirmation();
  const running = useRef(false);
  const act = async () => {
    if (running.current) return;
    running.current = true;
    try {
      if (await onExport()) show();
    } finally {
      running.current = false;
    }
  };
  return (
    <button type="button" className={`cact${shown ? " ok" : ""}`} onClick={() => void act()}>
      {shown ? <CheckIcon /> : <DownloadIcon />}
      {shown ? okLabel : label}
    </button>
  );
}

export function ChatTypingDots() {
  return (
    <span className="ctyping" role="status" aria-live="polite">
      <span />
      <span />
      <span />
    </span>
  );
}
