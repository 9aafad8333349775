import { useCallback, useEffect, useRef, useState } from "react";

export interface TimedValue<T> {
  /** The value last shown, or null once its time is up. */
  value: T | null;
  /** Shows a value; a newer one replaces it and restarts the time, so an older timer never clears it. */
  show: (value: T) => void;
}

/** A value that clears itself `durationMs` after it was shown: a view's own toast. */
export function useTimedValue<T>(durationMs: number): TimedValue<T> {
  const [value, setValue] = useState<T | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);
  const show = useCallback(
    (next: T) => {
      clearTimeout(timer.current);
      setValue(next);
      timer.current = setTimeout(() => setValue(null), durationMs);
    },
    [durationMs],
  );
  return { value, show };
}
