import { useCallback, useEffect, useRef } from "react";
import { setSetting } from "../foundation/storage";

const DRAFT_DELAY_MS = 400;

/** Writes a form draft 400 ms after the last change; cancelled on demand and on unmount. */
export function useDraftTimer(settingName: string) {
  const timer = useRef<number | undefined>(undefined);

  const cancel = useCallback(() => {
    window.clearTimeout(timer.current);
    timer.current = undefined;
  }, []);

  const schedule = useCallback(
    (value: unknown) => {
      cancel();
      timer.current = window.setTimeout(() => {
        timer.current = undefined;
        void setSetting(settingName, value);
      }, DRAFT_DELAY_MS);
    },
    [cancel, settingName],
  );

  useEffect(() => cancel, [cancel]);
  return { schedule, cancel };
}
