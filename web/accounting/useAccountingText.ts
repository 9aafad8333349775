import { useMemo } from "react";
import { fillPlaceholders, useI18n } from "../foundation/i18n";
import { ACCOUNTING_TEXTS } from "./texts";

export type Translate = (key: string, values?: Record<string, string | number>, fallback?: string) => string;

/**
 * The view's text lookup: the Accounting table of the chosen language, then the English one,
 * then the shared lookup with the English literal.
 */
export function useAccountingText(): { locale: string; tr: Translate } {
  const { locale, t } = useI18n();
  return useMemo(() => {
    const tr: Translate = (key, values, fallback) => {
      const text = ACCOUNTING_TEXTS[locale]?.[key] ?? ACCOUNTING_TEXTS.en[key] ?? t(key, fallback);
      return values ? fillPlaceholders(text, values) : text;
    };
    return { locale, tr };
  }, [locale, t]);
}
