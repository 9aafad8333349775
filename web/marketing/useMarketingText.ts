import { useMemo } from "react";
import { useI18n } from "../foundation/i18n";
import { VALUE_KEYS } from "./model";
import { MARKETING_TEXTS } from "./texts";

export interface MarketingText {
  /** A key's text: this view's table in the chosen language, then English, then the shared lookup. */
  tr: (key: string, fallback?: string) => string;
  /** A stored value (template, platform, length, tone, language) through its key, else as itself. */
  value: (stored: string) => string;
}

export function useMarketingText(): MarketingText {
  const { locale, t } = useI18n();
  return useMemo(() => {
    const tr = (key: string, fallback?: string) => MARKETING_TEXTS[locale]?.[key] ?? MARKETING_TEXTS.en[key] ?? t(key, fallback);
    const value = (stored: string) => {
      const key = Object.hasOwn(VALUE_KEYS, stored) ? VALUE_KEYS[stored] : undefined;
      return key ? tr(key, stored) : stored;
    };
    return { tr, value };
  }, [locale, t]);
}
