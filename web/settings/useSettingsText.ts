import { useMemo } from "react";
import { fillPlaceholders, useI18n } from "../foundation/i18n";
import { SETTINGS_TEXTS } from "./texts";

export type Translate = (key: string, values?: Record<string, string | number>) => string;

/**
 * The view's text lookup: the Settings table of the chosen language, then its English one, then
 * the shared lookup (the core table holds the section titles and a few shared rows).
 */
export function useSettingsText(): Translate {
  const { locale, t } = useI18n();
  return useMemo(() => {
    const own: Record<string, string> = SETTINGS_TEXTS[locale];
    const english: Record<string, string> = SETTINGS_TEXTS.en;
    return (key, values) => {
      const text = Object.hasOwn(own, key) ? own[key] : Object.hasOwn(english, key) ? english[key] : t(key);
      return values ? fillPlaceholders(text, values) : text;
    };
  }, [locale, t]);
}
