// What the thread list and the line under the composer show.
import { HISTORY_WINDOW, type ChatAttachment, type ChatMessage, type ChatThread } from "./model";

/** The last message's text on one line, or null for a thread without messages. */
export function threadSnippet(thread: ChatThread): string | null {
  const last = thread.messages[thread.messages.length - 1];
  if (!last) return null;
  const text = last.text
    .replaceAll("**", "")
    .replace(/\[\[ref:(.+?)\]\]/g, "$1")
    .replace(/\s*\n\s*/g, " ")
    .trim();
  return text || "…";
}

/** Newest first; equal times keep their stored order. */
export function sortThreads(threads: readonly ChatThread[]): ChatThread[] {
  return [...threads].sort((a, b) => b.updatedAt - a.updatedAt);
}

export function matchesSearch(thread: ChatThread, query: string): boolean {
  const q = query.trim().toLowerCase();
  return !q || thread.title.toLowerCase().includes(q);
}

const quarter = (chars: number) => Math.ceil(chars / 4);

export interface ChatEstimate {
  total: number;
  readable: number;
}

/** The expected cost of the next turn: system, the last eight messages, the composer and files. */
export function estimateTurn(messages: readonly ChatMessage[], input: string, attachments: readonly ChatAttachment[]): ChatEstimate {
  const readable = attachments.filter((a) => a.content.trim()).length;
  const files = attachments.reduce((sum, a) => sum + quarter(a.content.length), 0);
  const history = messages.slice(-HISTORY_WINDOW).reduce((sum, m) => sum + quarter(m.text.length), 0);
  return { total: 90 + history + quarter(input.length) + files, readable };
}

export function formatTokenEstimate(n: number): string {
  return n >= 1000 ? `~${(n / 1000).toFixed(1)}k` : `~${n}`;
}
