// Notes as stored data and the rules of the notebook's list.
import { isRecord, isText, isTime } from "../shared/useCleanCollection";

export type NoteAiKind = "summary" | "actions";

export interface Note {
  id: string;
  title: string;
  body: string;
  updatedAt: number;
  summary?: string;
  summaryKind?: NoteAiKind;
}

export interface NoteAiState {
  text: string;
  kind: NoteAiKind;
  streaming: boolean;
  error: string | null;
  tokens: number;
}

export const EMPTY_NOTE_AI: NoteAiState = { text: "", kind: "summary", streaming: false, error: null, tokens: 0 };

export const NOTE_SYSTEM_PROMPT = "You are a note assistant. Answer in English, concise.";

export const NOTE_PROMPTS: Readonly<Record<NoteAiKind, string>> = {
  summary: "Summarize this note in 3 concise bullet points.",
  actions: "Extract a short checklist of concrete action items from this note. If there are none, say so briefly.",
};

export const SEED_NOTES: Note[] = [
  {
    id: "note_seed_welcome",
    title: "Welcome to AI Notes",
    updatedAt: 1756800000000,
    body:
      "This notebook is local-first: everything you type is saved straight to disk on this machine. No account, no sync.\n\n" +
      'Pick a note on the left or click "New note" to start one. Use "Summarize with AI" to turn a long note into a few bullet points.',
  },
  {
    id: "note_seed_meeting",
    title: "Product sync — action points",
    updatedAt: 1756700000000,
    body:
      "Notes from Tuesday's product sync with design and QA.\n\n" +
      "We agreed to ship the invoice export first, before the dashboard refresh. Design would like the onboarding screens to use the new illustrations. " +
      "QA found that the date picker resets when the language changes and asked for a fix this week. Sales asked for bulk tagging of contacts in the next sprint.",
  },
  {
    id: "note_seed_ideas",
    title: "Ideas parking lot",
    updatedAt: 1756600000000,
    body:
      "Feature ideas for the notebook, in no particular order:\n\n" +
      "- A keyboard shortcut to create a new note\n" +
      "- Tags and colour labels for notes\n" +
      "- Full-text search across all notes\n" +
      "- Pin important notes to the top of the list",
  },
];

export function cleanNote(raw: unknown): Note | null {
  if (!isRecord(raw) || !isText(raw.id)) return null;
  const note: Note = {
    id: raw.id,
    title: isText(raw.title) ? raw.title : "",
    body: isText(raw.body) ? raw.body : "",
    updatedAt: isTime(raw.updatedAt) ? raw.updatedAt : 0,
  };
  if (isText(raw.summary)) {
    note.summary = raw.summary;
    note.summaryKind = raw.summaryKind === "actions" ? "actions" : "summary";
  }
  return note;
}

/** The notes that hold the query in their title or body, newest first. */
export function visibleNotes(notes: readonly Note[], query: string): Note[] {
  const q = query.trim().toLowerCase();
  return notes
    .filter((n) => !q || `${n.title} ${n.body}`.toLowerCase().includes(q))
    .sort((a, b) => b.updatedAt - a.updatedAt);
}

export function newestNote(notes: readonly Note[]): Note | null {
  return notes.reduce<Note | null>((best, n) => (!best || n.updatedAt > best.updatedAt ? n : best), null);
}

const SNIPPET_LIMIT = 96;

/** The body on one line, cut to 96 characters; null when nothing is left. */
export function noteSnippet(body: string): string | null {
  const text = body.replace(/\s+/g, " ").trim();
  if (!text) return null;
  return text.length > SNIPPET_LIMIT ? `${text.slice(0, SNIPPET_LIMIT)}…` : text;
}

export interface RelativeWords {
  justNow: string;
  mAgo: string;
  hAgo: string;
  dAgo: string;
}

const MINUTE = 60000;
const HOUR = 3600000;
const DAY = 86400000;

export function relativeTime(ms: number, words: RelativeWords, locale: "en" | "vi", now: number = Date.now()): string {
  const d = now - ms;
  if (d < MINUTE) return words.justNow;
  if (d < HOUR) return `${Math.floor(d / MINUTE)}${words.mAgo}`;
  if (d < DAY) return `${Math.floor(d / HOUR)}${words.hAgo}`;
  if (d < 7 * DAY) return `${Math.floor(d / DAY)}${words.dAgo}`;
  return new Date(ms).toLocaleDateString(locale === "vi" ? "vi-VN" : "en-US", { month: "short", day: "numeric" });
}
