import { useCallback, useEffect, useMemo, useRef } from "react";
import { setSetting } from "../foundation/storage";

export const EMAIL_WRITE_DELAY_MS = 500;

/**
 * Writes a setting 500 ms after the last change. A new change, `cancel` or unmounting drops the
 * pending write, so typing stores once per pause and nothing lands after the view has gone.
 */
export function useDelayedSetting() {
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
      }, EMAIL_WRITE_DELAY_MS);
    },
    [cancel],
  );
  useEffect(() => cancel, [cancel]);
  return useMemo(() => ({ schedule, cancel }), [schedule, cancel]);
}
