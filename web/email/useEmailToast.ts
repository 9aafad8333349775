import { useCallback, useEffect, useRef, useState } from "react";

const TOAST_MS = 3600;

/** The view's own toast: one text at a time; a new one replaces it and restarts the time. */
export function useEmailToast() {
  const [text, setText] = useState("");
  const timer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(timer.current), []);
  const show = useCallback((next: string) => {
    window.clearTimeout(timer.current);
    setText(next);
    timer.current = window.setTimeout(() => setText(""), TOAST_MS);
  }, []);
  return { text, show };
}
