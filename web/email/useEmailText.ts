import { useMemo } from "react";
import { fillPlaceholders, useI18n } from "../foundation/i18n";
import { EMAIL_TEXTS } from "./texts";

export type EmailTr = (key: string, english: string, values?: Record<string, string | number>) => string;

/** The Email table of the chosen language, then the English one, then the shared lookup. */
export function useEmailText(): EmailTr {
  const { locale, t } = useI18n();
  return useMemo<EmailTr>(() => {
    return (key, english, values) => {
      const text = EMAIL_TEXTS[locale]?.[key] ?? EMAIL_TEXTS.en[key] ?? t(key, english);
      return values ? fillPlaceholders(text, values) : text;
    };
  }, [locale, t]);
}
