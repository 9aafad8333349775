import { useCallback, useEffect, useRef, useState } from "react";
import { getSetting, setSetting } from "../foundation/storage";
import type { Scope } from "./figures";
import type { KindFilter } from "./transactions";

export type AccountingTab = "tx" | "inv";

export interface AccountingViewPrefs {
  scope: Scope;
  filter: KindFilter;
  monthFilter: string;
  tab: AccountingTab;
}

const SETTING = "accounting.viewPrefs";
const DEFAULTS: AccountingViewPrefs = { scope: "all", filter: "all", monthFilter: "all", tab: "tx" };

/** Stored values that the options no longer hold are ignored, field by field. */
function restore(stored: unknown): AccountingViewPrefs {
  const prefs = { ...DEFAULTS };
  if (!stored || typeof stored !== "object") return prefs;
  const s = stored as Record<string, unknown>;
  if (s.scope === "all" || s.scope === "month") prefs.scope = s.scope;
  if (s.filter === "all" || s.filter === "in" || s.filter === "out") prefs.filter = s.filter;
  if (typeof s.monthFilter === "string") prefs.monthFilter = s.monthFilter;
  if (s.tab === "tx" || s.tab === "inv") prefs.tab = s.tab;
  return prefs;
}

/**
 * The tab, kind filter, month filter and scope, remembered across restarts. Nothing is written
 * before the stored value has been read; from then on every change writes all four at once.
 */
export function useViewPrefs() {
  const [prefs, setPrefs] = useState<AccountingViewPrefs>(DEFAULTS);
  const [loaded, setLoaded] = useState(false);
  const loadedRef = useRef(false);

  useEffect(() => {
    let alive = true;
    void getSetting<unknown>(SETTING, null).then((stored) => {
      if (!alive) return;
      loadedRef.current = true;
      setPrefs(restore(stored));
      setLoaded(true);
    });
    return () => {
      alive = false;
    };
  }, []);

  const { scope, filter, monthFilter, tab } = prefs;
  useEffect(() => {
    if (loadedRef.current) void setSetting(SETTING, { scope, filter, monthFilter, tab });
  }, [scope, filter, monthFilter, tab]);

  const set = useCallback(
    <K extends keyof AccountingViewPrefs>(field: K, value: AccountingViewPrefs[K]) => setPrefs((cur) => ({ ...cur, [field]: value })),
    [],
  );

  return { prefs, loaded, set };
}
