import { useCallback, useEffect, useRef, useState } from "react";
import { getSetting, setSetting } from "../foundation/storage";
import { TYPED_TEXT_DELAY_MS, useDelayedSetting } from "../foundation/hooks";

/**
 * A draft kept per contact under `prefix` + the contact's id. It is loaded when the selection
 * changes; until that load has arrived nothing is written, and a pending write is dropped with
 * the switch, so one contact's text never lands under another's key.
 */
export function useContactDraft<T>(prefix: string, contactId: string | null, fallback: T, restore: (stored: unknown) => T) {
  const [value, setValue] = useState<T>(fallback);
  const loadedFor = useRef<string | null>(null);
  const { schedule, cancel } = useDelayedSetting(TYPED_TEXT_DELAY_MS);
  const fallbackRef = useRef(fallback);
  const restoreRef = useRef(restore);
  restoreRef.current = restore;

  useEffect(() => {
    cancel();
    loadedFor.current = null;
    setValue(fallbackRef.current);
    if (!contactId) return;
    let current = true;
    void getSetting<unknown>(prefix + contactId, fallbackRef.current).then((stored) => {
      if (!current) return;
      setValue(restoreRef.current(stored));
      loadedFor.current = contactId;
    });
    return () => {
      current = false;
    };
  }, [prefix, contactId, cancel]);

  /** Shows the change and writes it after a pause. */
  const change = useCallback(
    (next: T, stored: T = next) => {
      setValue(next);
      if (contactId && loadedFor.current === contactId) schedule(prefix + contactId, stored);
    },
    [prefix, contactId, schedule],
  );

  /** Shows the value and stores it at once (after a save, the draft is spent). */
  const reset = useCallback(
    (next: T) => {
      cancel();
      setValue(next);
      if (contactId) void setSetting(prefix + contactId, next);
    },
    [prefix, contactId, cancel],
  );

  return { value, change, reset };
}
