import { useMemo } from "react";
import { fillPlaceholders, useI18n, type Locale, type TextTable } from "../foundation/i18n";

/** Looks a key up in a key's text, with an English literal as the last fallback. */
export type Lookup = (key: string, fallback?: string) => string;

export interface TableText {
  locale: Locale;
  tr: Lookup;
  /** The key's text with "{n}" (or another placeholder) replaced. */
  fill: (key: string, values: Readonly<Record<string, string | number>>) => string;
}

/** A view's own table in the current language, then its English table, then the shared lookup. */
export function useTableText(table: TextTable): TableText {
  const { locale, t } = useI18n();
  return useMemo(() => {
    const tr: Lookup = (key, fallback) => table[locale][key] ?? table.en[key] ?? t(key, fallback);
    return { locale, tr, fill: (key, values) => fillPlaceholders(tr(key), values) };
  }, [table, locale, t]);
}
