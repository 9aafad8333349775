export interface DateParts {
  d: number;
  m: number;
  y: number;
}

/** The month key of a date that cannot be read. */
export const INVALID_MONTH = "invalid";

export const MONTH_ABBR = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

const DATE_PATTERN = /^(\d{1,2})\/(\d{1,2})\/(\d{4})$/;

function daysInMonth(m: number, y: number): number {
  return new Date(Date.UTC(y, m, 0)).getUTCDate();
}

/** Reads "D/M/YYYY" with optional leading zeros; anything else, or a day the month lacks, is null. */
export function parseDate(text: string): DateParts | null {
  const match = DATE_PATTERN.exec(String(text ?? "").trim());
  if (!match) return null;
  const d = Number(match[1]);
  const m = Number(match[2]);
  const y = Number(match[3]);
  if (m < 1 || m > 12 || d < 1 || d > daysInMonth(m, y)) return null;
  return { d, m, y };
}

export function isValidDate(text: string): boolean {
  return parseDate(text) !== null;
}

const pad2 = (n: number) => String(n).padStart(2, "0");

// Every figure and the month filter group records by month, so each date is asked for many times;
// a ledger holds only a few hundred distinct dates, so each text is read once. The bound keeps odd
// data (every date different) from growing the cache without end.
const monthKeyCache = new Map<string, string>();
const MONTH_KEY_CACHE_SIZE = 10_000;

/** "YYYY-MM", which sorts chronologically as text, or INVALID_MONTH. */
export function monthKey(text: string): string {
  const cached = monthKeyCache.get(text);
  if (cached !== undefined) return cached;
  const parts = parseDate(text);
  const key = parts ? `${parts.y}-${pad2(parts.m)}` : INVALID_MONTH;
  if (monthKeyCache.size >= MONTH_KEY_CACHE_SIZE) monthKeyCache.clear();
  monthKeyCache.set(text, key);
  return key;
}

export function monthAbbr(key: string): string {
  return MONTH_ABBR[Number(key.slice(5, 7)) - 1] ?? "";
}

/** "8/2026" for the month key 2026-08, as the month filter and the AI context write it. */
export function monthNumberText(key: string): string {
  return `${Number(key.slice(5, 7))}/${key.slice(0, 4)}`;
}

export function todayText(now = new Date()): string {
  return `${pad2(now.getDate())}/${pad2(now.getMonth() + 1)}/${now.getFullYear()}`;
}

/** Today's local date as YYMMDD, the middle part of a proposed document code. */
export function codeDateStamp(now = new Date()): string {
  return `${pad2(now.getFullYear() % 100)}${pad2(now.getMonth() + 1)}${pad2(now.getDate())}`;
}

/** The text key of the date error of a form field, or null when the date reads. */
export function dateErrorKey(text: string): "accounting.date.errRequired" | "accounting.date.errFormat" | null {
  if (String(text ?? "").trim() === "") return "accounting.date.errRequired";
  return isValidDate(text) ? null : "accounting.date.errFormat";
}
