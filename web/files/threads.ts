// Per-file AI threads: the stored shape, pruning, and the texts sent with a question.
import type { ExtractReason, ExtractResult } from "../foundation/documents";
import { formatBytes } from "../foundation/format";
import type { FsEntry } from "../foundation/host";
import { formatFileTime } from "./paths";

export interface FileThreadMessage {
  id: number;
  role: "u" | "a";
  text: string;
  generating?: boolean;
  cost?: string;
  error?: boolean;
}

/** Thread key to messages; "" is the folder conversation. Keys keep the order threads started in. */
export type FileThreads = Record<string, FileThreadMessage[]>;

export const THREAD_PATHS_KEPT = 50;
export const THREAD_MESSAGES_KEPT = 40;

/** The last 50 non-empty threads, each cut to its last 40 messages, none left generating. */
export function pruneFileThreads(threads: FileThreads): FileThreads {
  const out: FileThreads = {};
  for (const key of Object.keys(threads).slice(-THREAD_PATHS_KEPT)) {
    const list = threads[key];
    if (!list.length) continue;
    out[key] = list.slice(-THREAD_MESSAGES_KEPT).map((m) => (m.generating ? { ...m, generating: false } : m));
  }
  return out;
}

function asMessage(value: unknown): FileThreadMessage | null {
  if (!value || typeof value !== "object") return null;
  const m = value as Record<string, unknown>;
  if (typeof m.id !== "number" || !Number.isFinite(m.id)) return null;
  if (m.role !== "u" && m.role !== "a") return null;
  if (typeof m.text !== "string") return null;
  const message: FileThreadMessage = { id: m.id, role: m.role, text: m.text };
  if (m.generating === true) message.generating = true;
  if (typeof m.cost === "string") message.cost = m.cost;
  if (m.error === true) message.error = true;
  return message;
}

/** The stored value as threads: anything but an object gives none; malformed messages are dropped. */
export function parseFileThreads(value: unknown): FileThreads {
  if (!value || typeof value !== "object" || Array.isArray(value)) return {};
  const threads: FileThreads = {};
  for (const [key, list] of Object.entries(value)) {
    if (!Array.isArray(list)) continue;
    threads[key] = list.map(asMessage).filter((m): m is FileThreadMessage => m !== null);
  }
  return pruneFileThreads(threads);
}

/** The id after every stored one, so new messages never reuse an id of their thread. */
export function nextMessageId(threads: FileThreads): number {
  let max = -1;
  for (const list of Object.values(threads)) for (const m of list) max = Math.max(max, m.id);
  return max + 1;
}

export function withoutPaths(threads: FileThreads, paths: readonly string[]): FileThreads {
  if (!paths.some((p) => Object.hasOwn(threads, p))) return threads;
  const out = { ...threads };
  for (const p of paths) delete out[p];
  return out;
}

export const UNREADABLE_ANSWERS: Record<ExtractReason, { key: string; en: string }> = {
  image: {
    key: "files.ai.needVision",
    en: "This is an image. Reading image content needs a vision model, which isn't available yet — I can't read it.",
  },
  "legacy-doc": {
    key: "files.ai.legacyDoc",
    en: "This is a legacy .doc (Word 97–2003) file, which I can't read directly. Please re-save it as .docx (File → Save As → Word Document) and I'll summarize it.",
  },
  scan: {
    key: "files.ai.needOcr",
    en: "This PDF has no selectable text (it looks scanned). Reading it needs OCR, which isn't available yet.",
  },
  empty: { key: "files.ai.emptyDoc", en: "I couldn't find any readable text in this file." },
  error: { key: "files.ai.readErr", en: "I couldn't read this file's content." },
  binary: { key: "files.ai.binaryDoc", en: "This file type can't be read as text, so I can't summarize its content." },
};

/** The context of a question about one file: its header lines, then the extracted text. */
export function fileContext(entry: FsEntry, extracted: ExtractResult): string {
  const header = [
    `File: ${entry.name}`,
    `Path: ${entry.path}`,
    `Size: ${formatBytes(entry.size)}`,
    `Modified: ${formatFileTime(entry.modified)}`,
  ].join("\n");
  const mark = extracted.truncated ? " (excerpt — file is longer)" : "";
  return `${header}\n\nContent${mark}:\n${extracted.text}`;
}

/** The context of a question about the current folder: its path and the selected names only. */
export function folderContext(folder: string, selectedNames: readonly string[]): string {
  if (selectedNames.length) return `Folder: ${folder}\nSelected files: ${selectedNames.join(", ")}`;
  return `Current folder: ${folder}`;
}
