import { useMemo } from "react";
import { fillPlaceholders, useI18n } from "../foundation/i18n";
import { FILES_TEXTS } from "./texts";

export type FilesText = (key: string, english: string, values?: Record<string, string | number>) => string;

/** The view's lookup: the Files table of the language, then the English one, then the shared lookup. */
export function useFilesText(): { locale: string; tx: FilesText } {
  const { locale, t } = useI18n();
  return useMemo(() => {
    const tx: FilesText = (key, english, values) => {
      const text = FILES_TEXTS[locale]?.[key] ?? FILES_TEXTS.en[key] ?? t(key, english);
      return values ? fillPlaceholders(text, values) : text;
    };
    return { locale, tx };
  }, [locale, t]);
}
