const pad2 = (n: number) => String(n).padStart(2, "0");

/** Local clock time as "HH:MM" (hours 00-23). */
export function clockTime(date: Date = new Date()): string {
  return `${pad2(date.getHours())}:${pad2(date.getMinutes())}`;
}

function sameDay(a: Date, b: Date): boolean {
  return a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate();
}

/** "Today · HH:MM", "Yesterday · HH:MM" or "DD/MM · HH:MM" (no year), in local time. */
export function formatDayTime(ms: number, words: { today: string; yesterday: string }, now: Date = new Date()): string {
  const when = new Date(ms);
  const yesterday = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1);
  let day: string;
  if (sameDay(when, now)) day = words.today;
  else if (sameDay(when, yesterday)) day = words.yesterday;
  else day = `${pad2(when.getDate())}/${pad2(when.getMonth() + 1)}`;
  return `${day} · ${clockTime(when)}`;
}

/** The number of white-space separated pieces of the trimmed text; 0 for blank text. */
export function wordCount(text: string): number {
  const trimmed = text.trim();
  return trimmed ? trimmed.split(/\s+/).length : 0;
}

/** What a failed AI request shows: the error's message, or the fallback for a thrown non-error. */
export function failureText(err: unknown, fallback: string): string {
  return err instanceof Error ? err.message : fallback;
}

export function isAbort(err: unknown): boolean {
  return (err as { name?: unknown } | null)?.name === "AbortError";
}
