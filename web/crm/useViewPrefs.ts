import { useCallback, useEffect, useRef, useState } from "react";
import { getSetting } from "../foundation/storage";
import { DEFAULT_VIEW_PREFS, restoreViewPrefs, type CrmViewPrefs } from "./filters";
import { TYPED_TEXT_DELAY_MS, useDelayedSetting } from "../foundation/hooks";

const SETTING = "crm.viewPrefs";

/** How the list is shown, read once; every later change is written whole after a pause. */
export function useViewPrefs() {
  const [prefs, setPrefs] = useState<CrmViewPrefs>(DEFAULT_VIEW_PREFS);
  const loaded = useRef(false);
  const { schedule } = useDelayedSetting(TYPED_TEXT_DELAY_MS);

  useEffect(() => {
    let alive = true;
    void getSetting<unknown>(SETTING, DEFAULT_VIEW_PREFS).then((stored) => {
      if (!alive) return;
      setPrefs(restoreViewPrefs(stored));
      loaded.current = true;
    });
    return () => {
      alive = false;
    };
  }, []);

  const set = useCallback(
    <K extends keyof CrmViewPrefs>(field: K, value: CrmViewPrefs[K]) =>
      setPrefs((current) => {
        const next = { ...current, [field]: value };
        if (loaded.current) schedule(SETTING, next);
        return next;
      }),
    [schedule],
  );

  return { prefs, set };
}
