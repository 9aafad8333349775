// The settings activity log: what changed, newest first. It is never listed on screen; only its
// count and size are shown (Clear cache).
import { makeId } from "../foundation/format";
import { getRecord, setRecord } from "../foundation/storage";

export interface ActivityEntry {
  id: string;
  /** Milliseconds since 1970. */
  at: number;
  /** What changed, in English. */
  label: string;
}

export const ACTIVITY_LOG_KEY = "settings.cache.log";
export const ACTIVITY_EVENT = "korvane:settings-cache-changed";
const MAX_ENTRIES = 500;

export function emitActivityChanged(): void {
  try {
    window.dispatchEvent(new Event(ACTIVITY_EVENT));
  } catch {
    // Nobody to tell.
  }
}

export function readActivityLog(): Promise<ActivityEntry[]> {
  return getRecord<ActivityEntry[]>(ACTIVITY_LOG_KEY, []);
}

export async function writeActivityLog(list: ActivityEntry[]): Promise<void> {
  await setRecord(ACTIVITY_LOG_KEY, list);
  emitActivityChanged();
}

/** Adds an entry in front of the log; never fails. */
export async function logActivity(label: string): Promise<void> {
  try {
    const list = await readActivityLog();
    const previous = Array.isArray(list) ? list : [];
    await writeActivityLog([{ id: makeId("act"), at: Date.now(), label }, ...previous].slice(0, MAX_ENTRIES));
  } catch {
    // The log is a convenience; losing an entry is harmless.
  }
}

/** The length in characters of the list's JSON text (0 when it cannot be serialised). */
export function activityLogSize(list: unknown): number {
  try {
    return JSON.stringify(list)?.length ?? 0;
  } catch {
    return 0;
  }
}

export function formatLogSize(n: number): string {
  if (n <= 0) return "0 KB";
  if (n < 1024) return `${n} B`;
  return `${(n / 1024).toFixed(1)} KB`;
}
