export type Locale = "en" | "vi";

/** Text key to text; keys are dotted lower camelCase ("settings.enc.confirmTitle"). */
export type TextMap = Readonly<Record<string, string>>;

/** One table in both languages; the two maps hold the same keys. */
export interface TextTable {
  en: TextMap;
  vi: TextMap;
}

export interface NamedTextTable {
  name: string;
  texts: TextTable;
}
