// The records the view writes for drafts, sent mail and replies, and the stored form of the AI
// summaries. The texts written into records are English in every interface language.
import { makeId } from "../foundation/format";
import { appendSignature, clockTime, firstLine, replySubject } from "./mailbox";
import type { ComposeDraft, EmailMessage, SummaryEntry } from "./types";

export const MAX_STORED_SUMMARIES = 50;

export interface ComposeFields {
  to: string;
  subj: string;
  body: string;
  attachments: ComposeDraft["attachments"];
}

/**
 * A draft's fields. `attachments` is always present (undefined when none) so that merging it over
 * a stored draft drops attachments the user removed.
 */
export function draftFields(fields: ComposeFields, fromAddress: string): Omit<EmailMessage, "id"> {
  const to = fields.to.trim();
  return {
    folder: "drafts",
    local: true,
    from: to ? `Draft · ${to}` : "Draft",
    addr: to || fromAddress,
    subj: fields.subj.trim() || "(no subject)",
    snip: firstLine(fields.body) || "(no content yet)",
    body: fields.body,
    read: true,
    avatar: "N",
    time: "Draft",
    when: ["Draft", clockTime()],
    lbl: { cls: "local", text: "Draft" },
    attachments: fields.attachments.length ? fields.attachments : undefined,
  };
}

export function sentRecord(fields: ComposeFields, fromAddress: string, signature: string): EmailMessage {
  const body = appendSignature(fields.body, signature);
  const record: EmailMessage = {
    ...sentBase(body),
    addr: fields.to.trim() || fromAddress,
    subj: fields.subj.trim() || "(no subject)",
    snip: firstLine(body) || "(no content)",
  };
  if (fields.attachments.length) record.attachments = fields.attachments;
  return record;
}

export function replyRecord(original: EmailMessage, text: string, signature: string): EmailMessage {
  const body = appendSignature(text, signature);
  return { ...sentBase(body), addr: original.addr, subj: replySubject(original.subj), snip: firstLine(body) };
}

function sentBase(body: string): EmailMessage {
  const time = clockTime();
  return {
    id: makeId("m"),
    folder: "sent",
    local: true,
    from: "Me",
    addr: "",
    subj: "",
    snip: "",
    body,
    read: true,
    avatar: "T",
    time,
    when: ["Today", time],
    lbl: { cls: "local", text: "Local" },
  };
}

export function composeHasContent(fields: ComposeFields): boolean {
  return Boolean(fields.to.trim() || fields.subj.trim() || fields.body.trim() || fields.attachments.length);
}

/** A stored compose draft worth restoring, or null (wrong shape or nothing in it). */
export function readComposeDraft(value: unknown): ComposeDraft | null {
  if (!value || typeof value !== "object") return null;
  const v = value as Partial<ComposeDraft>;
  const text = (x: unknown) => (typeof x === "string" ? x : "");
  const attachments = Array.isArray(v.attachments)
    ? v.attachments.filter((a) => a && typeof a.path === "string" && typeof a.name === "string")
    : [];
  const draft: ComposeDraft = { to: text(v.to), subj: text(v.subj), body: text(v.body), attachments };
  if (typeof v.draftId === "string" && v.draftId) draft.draftId = v.draftId;
  return composeHasContent(draft) ? draft : null;
}

/** The summaries worth keeping: finished, no error, with a text; the last 50 in key order. */
export function summariesToStore(entries: Readonly<Record<string, SummaryEntry>>): Record<string, SummaryEntry> {
  const kept = Object.entries(entries).filter(([, e]) => !e.busy && !e.error && e.text);
  const out: Record<string, SummaryEntry> = {};
  for (const [id, e] of kept.slice(-MAX_STORED_SUMMARIES)) {
    out[id] = e.cost === undefined ? { text: e.text, busy: false, error: false } : { text: e.text, busy: false, cost: e.cost, error: false };
  }
  return out;
}

/** Stored summaries laid under the ones already in memory, which win. */
export function mergeStoredSummaries(stored: unknown, current: Readonly<Record<string, SummaryEntry>>): Record<string, SummaryEntry> {
  if (!stored || typeof stored !== "object" || Array.isArray(stored)) return { ...current };
  const out: Record<string, SummaryEntry> = {};
  for (const [id, raw] of Object.entries(stored as Record<string, Partial<SummaryEntry>>)) {
    if (raw && typeof raw.text === "string" && raw.text) {
      out[id] = { text: raw.text, busy: false, error: false, ...(typeof raw.cost === "string" ? { cost: raw.cost } : {}) };
    }
  }
  return { ...out, ...current };
}
