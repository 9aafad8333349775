import { useCallback, useEffect, useRef, useState } from "react";

export type CopyStatus = "idle" | "ok" | "fail";

const OK_MS = 1600;
const FAIL_MS = 4000;

/** Writes a text to the clipboard and shows how it went for a while. */
export function useCopyStatus() {
  const [status, setStatus] = useState<CopyStatus>("idle");
  const timer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(timer.current), []);

  const show = useCallback((next: "ok" | "fail") => {
    window.clearTimeout(timer.current);
    setStatus(next);
    timer.current = window.setTimeout(() => setStatus("idle"), next === "ok" ? OK_MS : FAIL_MS);
  }, []);

  const copy = useCallback(
    async (text: string) => {
      const write = navigator.clipboard?.writeText?.bind(navigator.clipboard);
      if (!write) return show("fail");
      try {
        await write(text);
        show("ok");
      } catch {
        show("fail");
      }
    },
    [show],
  );

  return { status, copy };
}
