import { useCallback, useEffect, useRef, useState } from "react";

export interface FilesToast {
  text: string;
  error: boolean;
}

export const TOAST_MS = 2600;

/** One toast at a time; a newer toast restarts the timer, so an older toast's timer never clears it. */
export function useFilesToast() {
  const [toast, setToast] = useState<FilesToast | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const showFilesToast = useCallback((text: string, error = false) => {
    clearTimeout(timer.current);
    setToast({ text, error });
    timer.current = setTimeout(() => setToast(null), TOAST_MS);
  }, []);

  useEffect(() => () => clearTimeout(timer.current), []);
  return { toast, showFilesToast };
}
