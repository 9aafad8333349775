// Titles, date and time labels and file names made from the studio's texts.

const TITLE_MAX_CHARS = 46;
const SLUG_MAX_CHARS = 50;
const MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

const two = (n: number) => String(n).padStart(2, "0");

/** The first line of the brief, shortened to 46 characters and "…"; the fallback when empty. */
export function titleFromBrief(brief: string, fallback: string): string {
  const line = brief.trim().split("\n")[0].trim();
  if (!line) return fallback;
  return line.length > TITLE_MAX_CHARS ? `${line.slice(0, TITLE_MAX_CHARS)}…` : line;
}

export function todayTimeLabel(now = new Date()): string {
  return `today ${two(now.getHours())}:${two(now.getMinutes())}`;
}

/** The local date as YYYY-MM-DD. */
export function todayDateText(now = new Date()): string {
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

/** A file-name piece: lower case, runs of other characters than [a-z0-9_] as "-", at most 50 characters. */
export function titleSlug(title: string): string {
  const slug = title
    .toLowerCase()
    .replace(/[^a-z0-9_]+/g, "-")
    .replace(/^-+|-+$/g, "")
    .slice(0, SLUG_MAX_CHARS);
  return slug || "content";
}

/** The day of the month and the short month name of a YYYY-MM-DD date, at local midnight. */
export function agendaDateParts(date: string): { day: string; month: string } {
  const d = new Date(`${date}T00:00:00`);
  if (Number.isNaN(d.getTime())) return { day: "—", month: "" };
  return { day: String(d.getDate()), month: MONTHS[d.getMonth()] };
}
