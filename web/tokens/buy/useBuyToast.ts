import { useCallback, useEffect, useRef, useState } from "react";

const TOAST_MS = 3400;

/** One text at a time; a new one replaces it and restarts the time; cleared when the page closes. */
export function useBuyToast() {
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
