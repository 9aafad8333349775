import { useCallback, useEffect, useRef, useState } from "react";

/** Writes the text to the clipboard; answers whether the write succeeded (empty text never does). */
export async function copyToClipboard(text: string): Promise<boolean> {
  if (!text) return false;
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

const FEEDBACK_MS = 1800;

/**
 * Copies and shows feedback for 1800 ms, restarted by each successful copy. The feedback only
 * follows a write that succeeded, so "Copied" never claims a copy that did not happen.
 */
export function useCopyFeedback() {
  const [shown, setShown] = useState(false);
  const timer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(timer.current), []);
  const copy = useCallback(async (text: string) => {
    if (!(await copyToClipboard(text))) return;
    window.clearTimeout(timer.current);
    setShown(true);
    timer.current = window.setTimeout(() => setShown(false), FEEDBACK_MS);
  }, []);
  return { shown, copy };
}
