// A conversation as stored data, and the pure rules of one chat turn: titles, model names, the
// history window and the context built from attachments.
import type { AiMessage } from "../../foundation/broker";
import { isRecord, isText, isTime } from "../shared/useCleanCollection";

export interface ChatUserMessage {
  id: string;
  role: "u";
  time: string;
  text: string;
  refs: string[];
}

export interface ChatAssistantMessage {
  id: string;
  role: "a";
  time: string;
  modelName: string;
  text: string;
  cost: string | null;
  generating: boolean;
  stopped: boolean;
  error: boolean;
  routerReason?: string;
}

export type ChatMessage = ChatUserMessage | ChatAssistantMessage;

export interface ChatThread {
  id: string;
  title: string;
  messages: ChatMessage[];
  updatedAt: number;
}

/** A composer attachment; never stored as such (drafts keep only name and path). */
export interface ChatAttachment {
  name: string;
  path: string;
  content: string;
  ok: boolean;
  reason?: string;
  truncated: boolean;
}

export interface ModelState {
  model: string;
  kind: "cloud" | "local";
}

export const DEFAULT_THREAD_TITLE = "New conversation";
export const DEFAULT_MODEL_LABEL = "AI model";
export const HISTORY_WINDOW = 8;
export const SLOW_ANSWER_MS = 8000;
export const ATTACHMENTS_ONLY_QUESTION = "Please review the attached documents.";
const TITLE_LIMIT = 60;

export function threadTitleFrom(text: string): string {
  const title = text.trim().replace(/\s+/g, " ");
  if (!title) return DEFAULT_THREAD_TITLE;
  return title.length > TITLE_LIMIT ? `${title.slice(0, TITLE_LIMIT)}…` : title;
}

/** "name:7b" → "Name 7B"; only the first two parts count. */
export function formatModelName(id: string): string {
  if (!id) return DEFAULT_MODEL_LABEL;
  const parts = id.startsWith(":") ? [id] : id.split(":");
  const first = parts[0].charAt(0).toUpperCase() + parts[0].slice(1);
  return parts.length > 1 ? `${first} ${parts[1].toUpperCase()}` : first;
}

/** The messages sent before a question: at most the last eight non-blank, finished ones. */
export function buildHistory(messages: readonly ChatMessage[], question: string): AiMessage[] {
  const prior = messages.filter((m) => m.text.trim() && !(m.role === "a" && m.generating));
  const last = prior[prior.length - 1];
  if (last?.role === "u" && last.text.trim() === question.trim()) prior.pop();
  return prior.slice(-HISTORY_WINDOW).map((m) => ({ role: m.role === "a" ? "assistant" : "user", content: m.text }));
}

const UNREADABLE_LINE =
  "These files were attached but their text could NOT be read, so their content is NOT available to you — do not guess what they contain: ";

/** The context of a turn: one block per readable file, then a line naming the unreadable ones. */
export function buildContext(attachments: readonly { name: string; content: string }[]): string | undefined {
  const readable = attachments.filter((a) => a.content.trim());
  const unreadable = attachments.filter((a) => !a.content.trim());
  const parts: string[] = [];
  if (readable.length) {
    parts.push(readable.map((a) => `File: ${a.name}\nContent (excerpt):\n${a.content}`).join("\n\n---\n\n"));
  }
  if (unreadable.length) parts.push(UNREADABLE_LINE + unreadable.map((a) => a.name).join(", "));
  return parts.length ? parts.join("\n\n") : undefined;
}

/** Drops the stored threads and messages that are not of the expected shape. */
export function cleanThread(raw: unknown): ChatThread | null {
  if (!isRecord(raw) || !isText(raw.id) || !isText(raw.title) || !Array.isArray(raw.messages)) return null;
  const messages: ChatMessage[] = [];
  for (const item of raw.messages) {
    const message = cleanMessage(item);
    if (message) messages.push(message);
  }
  return { id: raw.id, title: raw.title, messages, updatedAt: isTime(raw.updatedAt) ? raw.updatedAt : 0 };
}

function cleanMessage(raw: unknown): ChatMessage | null {
  if (!isRecord(raw) || !isText(raw.id) || !isText(raw.text)) return null;
  const time = isText(raw.time) ? raw.time : "";
  if (raw.role === "u") {
    const refs = Array.isArray(raw.refs) ? raw.refs.filter(isText) : [];
    return { id: raw.id, role: "u", time, text: raw.text, refs };
  }
  if (raw.role !== "a") return null;
  const message: ChatAssistantMessage = {
    id: raw.id,
    role: "a",
    time,
    modelName: isText(raw.modelName) ? raw.modelName : DEFAULT_MODEL_LABEL,
    text: raw.text,
    cost: isText(raw.cost) ? raw.cost : null,
    generating: false,
    stopped: raw.stopped === true,
    error: raw.error === true,
  };
  if (isText(raw.routerReason)) message.routerReason = raw.routerReason;
  return message;
}
