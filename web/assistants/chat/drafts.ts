// Composer drafts per thread, kept in one setting object whose entry order is the write order.
import { isRecord, isText } from "../shared/useCleanCollection";

export interface ChatDraft {
  input: string;
  attached: { name: string; path: string }[];
}

export type ChatDrafts = Record<string, ChatDraft>;

export const MAX_CHAT_DRAFTS = 30;

/** The stored drafts object; anything else counts as none, and malformed entries are dropped. */
export function readDrafts(raw: unknown): ChatDrafts {
  const drafts: ChatDrafts = {};
  if (!isRecord(raw)) return drafts;
  for (const [threadId, entry] of Object.entries(raw)) {
    if (!isRecord(entry) || !isText(entry.input)) continue;
    const attached = Array.isArray(entry.attached)
      ? entry.attached.filter((a) => isRecord(a) && isText(a.name) && isText(a.path)).map((a) => ({ name: a.name as string, path: a.path as string }))
      : [];
    drafts[threadId] = { input: entry.input, attached };
  }
  return drafts;
}

/** The drafts with the thread's entry replaced (written as the newest) or removed when empty. */
export function withDraft(
  drafts: ChatDrafts,
  threadId: string,
  input: string,
  attachments: readonly { name: string; path: string }[],
): ChatDrafts {
  const next: ChatDrafts = { ...drafts };
  delete next[threadId];
  if (input.trim() || attachments.length) {
    next[threadId] = { input, attached: attachments.map(({ name, path }) => ({ name, path })) };
  }
  const ids = Object.keys(next);
  for (const id of ids.slice(0, Math.max(0, ids.length - MAX_CHAT_DRAFTS))) delete next[id];
  return next;
}

/** The extension of a file name: the text after its last ".", or empty text. */
export function extensionOf(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot < 0 ? "" : name.slice(dot + 1);
}
