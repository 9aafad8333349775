// The CRM's stored records, their value sets and the small pure helpers around them.

export type DealStage = "new" | "nego" | "won" | "lost";
export type TimelineKind = "call" | "email" | "note" | "meet";
export type TaskKind = "call" | "email" | "doc";

export interface TimelineEntry {
  id: string;
  kind: TimelineKind;
  title: string;
  /** DD/MM/YYYY */
  date: string;
  text: string;
}

export interface CrmContact {
  id: string;
  init: string;
  grad: string;
  name: string;
  co: string;
  title?: string;
  phone?: string;
  email?: string;
  location?: string;
  source: string;
  deal: DealStage;
  tags: string[];
  note?: string;
  assignee?: string;
  /** MM/YYYY */
  createdAt: string;
  timeline: TimelineEntry[];
  aiScore?: string;
  aiNext?: string;
  aiSummary?: string;
  aiDraft?: string;
  sample?: boolean;
}

export interface CrmTask {
  id: string;
  contactId: string;
  name: string;
  kind: TaskKind;
  metaText: string;
  /** YYYY-MM-DD */
  dueDate?: string;
  /** Older records only: a display text and badge class in place of dueDate. */
  dueText?: string;
  dueClass?: string;
  done: boolean;
  sample?: boolean;
}

/** The English labels are stored (exports, AI context), so they are fixed texts. */
export const STAGE_LABELS: Readonly<Record<DealStage, string>> = {
  new: "New lead",
  nego: "Negotiating",
  won: "Won",
  lost: "On hold",
};

export const STAGE_IDS: Readonly<Record<string, DealStage>> = {
  "New lead": "new",
  Negotiating: "nego",
  Won: "won",
  "On hold": "lost",
};

export const STAGE_COLUMNS: readonly DealStage[] = ["new", "nego", "won", "lost"];

export const STAGE_ORDER: Readonly<Record<DealStage, number>> = { new: 0, nego: 1, won: 2, lost: 3 };

export function isDealStage(value: unknown): value is DealStage {
  return typeof value === "string" && Object.hasOwn(STAGE_ORDER, value);
}

export const LEAD_SOURCES = ["Website / Landing", "Google Ads", "Referral", "Event / Webinar", "Imported from file"] as const;
export const DEFAULT_SOURCE = LEAD_SOURCES[0];
export const IMPORTED_SOURCE = LEAD_SOURCES[4];

export const TASK_KIND_LABELS: Readonly<Record<TaskKind, string>> = { call: "Call", email: "Email", doc: "Task" };

export const TIMELINE_TITLES: Readonly<Record<TimelineKind, string>> = {
  call: "Call",
  email: "Email",
  note: "Note",
  meet: "Meeting",
};

export const AVATAR_GRADIENTS: readonly string[] = [
  ["#14a5e9", "#21c06a"],
  ["#6ea8ff", "#5ad2e0"],
  ["#21c06a", "#3aa9c9"],
  ["#b58cff", "#8c6aff"],
  ["#f5c451", "#21c06a"],
  ["#6ea8ff", "#8c6aff"],
  ["#21c06a", "#54d9c0"],
  ["#14a5e9", "#f5c451"],
].map(([first, second]) => `linear-gradient(135deg,${first},${second})`);

export function contactInitials(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  if (words.length === 0) return "?";
  if (words.length === 1) return words[0].slice(0, 2).toUpperCase();
  return (words[words.length - 2][0] + words[words.length - 1][0]).toUpperCase();
}

export function avatarGradient(name: string): string {
  let h = 0;
  for (let i = 0; i < name.length; i++) h = (Math.imul(h, 31) + name.charCodeAt(i)) >>> 0;
  return AVATAR_GRADIENTS[h % AVATAR_GRADIENTS.length];
}

// A restored workspace can hold any text here, and it ends up in a style: only an angle and plain
// colours pass, so no url() or other CSS can ride along.
const COLOUR = String.raw`(?:#[0-9a-f]{3,8}|rgba?\(\s*[\d.]+%?(?:\s*,\s*[\d.]+%?){2,3}\s*\))`;
const PLAIN_GRADIENT = new RegExp(String.raw`^linear-gradient\(\s*(?:-?\d+(?:\.\d+)?deg\s*,\s*)?${COLOUR}(?:\s*,\s*${COLOUR})+\s*\)$`, "i");

/** The contact's stored gradient when it is a plain one, else the one its name gives. */
export function avatarBackground(contact: Pick<CrmContact, "grad" | "name">): string {
  const grad = typeof contact.grad === "string" ? contact.grad.trim() : "";
  return PLAIN_GRADIENT.test(grad) ? grad : avatarGradient(contact.name.trim());
}

const pad2 = (n: number) => String(n).padStart(2, "0");

/** Today as DD/MM/YYYY. */
export function crmTodayText(): string {
  const d = new Date();
  return `${pad2(d.getDate())}/${pad2(d.getMonth() + 1)}/${d.getFullYear()}`;
}

/** This month as MM/YYYY. */
export function crmMonthText(): string {
  return crmTodayText().slice(3);
}

/** The local date n days from today as YYYY-MM-DD. */
export function dateInDays(n: number): string {
  const d = new Date();
  d.setDate(d.getDate() + n);
  return `${d.getFullYear()}-${pad2(d.getMonth() + 1)}-${pad2(d.getDate())}`;
}

/** The record without its undefined fields, so absent fields stay absent when stored. */
export function dropAbsent<T extends object>(record: T): T {
  return Object.fromEntries(Object.entries(record).filter(([, value]) => value !== undefined)) as T;
}
