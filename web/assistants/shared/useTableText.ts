import { useMemo } from "react";
import { fillPlaceholders, useI18n, type TextTable } from "../../foundation/i18n";

export type TableText = (key: string, values?: Record<string, string | number>) => string;

/**
 * A view's text lookup: its own table in the chosen language, then its English table, then the
 * shared lookup. "{name}" placeholders are filled from `values`.
 */
export function useTableText(table: TextTable): { locale: "en" | "vi"; tr: TableText } {
  const { locale, t } = useI18n();
  return useMemo(() => {
    const tr: TableText = (key, values) => {
      const text = table[locale][key] ?? table.en[key] ?? t(key);
      return values ? fillPlaceholders(text, values) : text;
    };
    return { locale, tr };
  }, [locale, t, table]);
}
