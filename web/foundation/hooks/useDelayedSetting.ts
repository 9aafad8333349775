import { useCallback, useEffect, useMemo, useRef } from "react";
import { setSetting } from "../storage";

/**
 * Writes a setting `delayMs` after the last change (views keep typed text this way: 400 ms, or
 * 500 ms in Email). A new change, `cancel` or unmounting drops the pending write, so typing stores
 * once per pause and nothing lands after the view has gone.
 */
export function useDelayedSetting(delayMs: number) {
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
      }, delayMs);
    },
    [cancel, delayMs],
  );
  useEffect(() => cancel, [cancel]);
  return useMemo(() => ({ schedule, cancel }), [schedule, cancel]);
}

/** The delay after which views store typed text. */
export const TYPED_TEXT_DELAY_MS = 400;
