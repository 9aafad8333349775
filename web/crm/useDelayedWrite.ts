import { useCallback, useEffect, useRef } from "react";
import { setSetting } from "../foundation/storage";

const WRITE_DELAY_MS = 400;

/**
 * Writes a setting 400 ms after the last change. A new change, `cancel` or unmounting drops the
 * pending write, so typing stores once per pause and nothing lands after the view has gone.
 */
export function useDelayedWrite() {
  const timer = useRef<number | undefined>(undefined);

  const cancel = useCallback(() => {
    window.clearTimeout(timer.current);
    timer.current = undefined;
  }, []);

  const schedule = useCallback(
    (name: string, value: unknown) => {
      cancel();
      timer.current = window.setTimeout(() => {
        timer.current = undefined;
        void setSetting(name, value);
      }, WRITE_DELAY_MS);
    },
    [cancel],
  );

  useEffect(() => cancel, [cancel]);
  return { schedule, cancel };
}
