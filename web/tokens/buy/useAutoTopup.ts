import { useEffect, useState } from "react";
import { getSetting, setSetting } from "../../foundation/storage";
import { AUTO_TOPUP_DEFAULT, normaliseAutoTopup, type AutoTopupSetting } from "./autoTopup";

const SETTING = "buytoken.autoTopup";

/**
 * The auto top-up preference: read once when the page opens, then written whole right after the
 * read (normalised) and after every change. Nothing is written before the read has arrived.
 */
export function useAutoTopup() {
  const [value, setValue] = useState<AutoTopupSetting>(AUTO_TOPUP_DEFAULT);
  const [loaded, setLoaded] = useState(false);

  useEffect(() => {
    let alive = true;
    void getSetting<unknown>(SETTING, AUTO_TOPUP_DEFAULT).then((stored) => {
      if (!alive) return;
      setValue(normaliseAutoTopup(stored));
      setLoaded(true);
    });
    return () => {
      alive = false;
    };
  }, []);

  const { on, threshold, pack } = value;
  useEffect(() => {
    if (loaded) void setSetting(SETTING, { on, threshold, pack });
  }, [loaded, on, threshold, pack]);

  const change = (patch: Partial<AutoTopupSetting>) => {
    if (loaded) setValue((current) => ({ ...current, ...patch }));
  };
  return { value, loaded, change };
}
