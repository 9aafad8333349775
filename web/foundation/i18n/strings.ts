import { MODULE_TEXT_TABLES } from "../../text-tables";
import { CORE_TEXTS } from "./core-texts";
import type { Locale, TextMap } from "./types";

/** "vi" stays "vi"; any other value of the setting `lang` counts as English. */
export function normalizeLocale(value: unknown): Locale {
  return value === "vi" ? "vi" : "en";
}

function merge(locale: Locale): TextMap {
  // A prototype-free map, so that keys such as "constructor" never resolve to anything.
  const merged: Record<string, string> = Object.create(null);
  for (const table of [CORE_TEXTS, ...MODULE_TEXT_TABLES.map((entry) => entry.texts)]) {
    Object.assign(merged, table[locale]);
  }
  return merged;
}

/** One merged table per locale: the core table, then the module tables in their order. */
export const STRINGS: Readonly<Record<Locale, TextMap>> = { en: merge("en"), vi: merge("vi") };

/** The key's text in the locale, else in English, else the fallback, else the key. */
export function lookupText(locale: Locale, key: string, fallback?: string): string {
  return STRINGS[locale][key] ?? STRINGS.en[key] ?? fallback ?? key;
}
