export { I18nProvider, useI18n, type I18nContextValue } from "./I18nProvider";
export { STRINGS, normalizeLocale } from "./strings";
export { fillPlaceholders } from "./fill";
export type { Locale, NamedTextTable, TextMap, TextTable } from "./types";
