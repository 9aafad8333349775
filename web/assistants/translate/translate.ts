// Translations as stored data, the languages and the texts sent to the AI.
import { isRecord, isText, isTime } from "../shared/useCleanCollection";

export interface TranslationEntry {
  id: string;
  source: string;
  target: string;
  input: string;
  output: string;
  tokens: number;
  createdAt: number;
}

export interface TranslationResult {
  id: string | null;
  source: string;
  target: string;
  output: string;
  tokens: number;
  streaming: boolean;
  error: string | null;
}

export const AUTO_DETECT = "Auto-detect";

export const TARGET_LANGUAGES = [
  "English",
  "Vietnamese",
  "Chinese (Simplified)",
  "Japanese",
  "Korean",
  "French",
  "Spanish",
  "German",
  "Italian",
  "Portuguese",
  "Russian",
  "Thai",
  "Arabic",
  "Hindi",
] as const;

export const SOURCE_LANGUAGES = [AUTO_DETECT, ...TARGET_LANGUAGES] as const;

export const HISTORY_INPUT_LIMIT = 2000;
export const TRANSLATE_DRAFT_LIMIT = 4000;
export const TRANSLATOR_SYSTEM_PROMPT = "You are a professional translator. Output only the translation.";
/** Shown for a thrown value that is not an error; English in both languages. */
export const TRANSLATE_UNKNOWN_ERROR = "Unknown error.";

export function buildTranslatePrompt(target: string, source: string): string {
  const from = source === AUTO_DETECT ? "" : ` from ${source}`;
  return `Translate the text below${from} into ${target}. Return only the translation, no notes.`;
}

/** One line of at most `max` characters; "(empty)" when nothing is left. */
export function historySnippet(text: string, max = 72): string {
  const line = text.replace(/\s+/g, " ").trim();
  if (!line) return "(empty)";
  return line.length > max ? `${line.slice(0, max)}…` : line;
}

const isSourceLanguage = (value: unknown): value is string =>
  isText(value) && (SOURCE_LANGUAGES as readonly string[]).includes(value);
const isTargetLanguage = (value: unknown): value is string =>
  isText(value) && (TARGET_LANGUAGES as readonly string[]).includes(value);

export function cleanEntry(raw: unknown): TranslationEntry | null {
  if (!isRecord(raw) || !isText(raw.id) || !isText(raw.input) || !isText(raw.output)) return null;
  if (!isText(raw.source) || !isText(raw.target)) return null;
  return {
    id: raw.id,
    source: raw.source,
    target: raw.target,
    input: raw.input,
    output: raw.output,
    tokens: isTime(raw.tokens) ? raw.tokens : 0,
    createdAt: isTime(raw.createdAt) ? raw.createdAt : 0,
  };
}

/** A stored language choice, when it still names one of the menu's languages. */
export function storedLanguage(value: unknown, kind: "source" | "target"): string | null {
  return (kind === "source" ? isSourceLanguage : isTargetLanguage)(value) ? (value as string) : null;
}
