// The mailbox rules: folder and label membership, counts, search, selection and the small text
// helpers that the records of drafts, sent mail and replies are made with. Pure functions (the
// search keeps its folded texts between calls).
import { ACCOUNT_GRADIENTS, MAIL_PROVIDERS } from "./sampleData";
import type { EmailAccount, EmailLabel, EmailMessage, FolderId, MailProvider, MessageLabel } from "./types";

/** Email stores typed text (compose, reply, summaries) this long after the last change. */
export const EMAIL_WRITE_DELAY_MS = 500;

export const FOLDER_ORDER: readonly FolderId[] = ["inbox", "sent", "drafts", "scheduled", "spam", "archive", "starred"];

export const FOLDER_TITLES: Readonly<Record<FolderId, string>> = {
  inbox: "Inbox",
  sent: "Sent",
  drafts: "Drafts",
  starred: "Starred",
  scheduled: "Scheduled",
  spam: "Spam",
  archive: "Archive",
};

export function isBlocked(message: EmailMessage, blocked: readonly string[]): boolean {
  return blocked.includes(message.addr);
}

export function inFolder(message: EmailMessage, folder: FolderId, blocked: readonly string[]): boolean {
  switch (folder) {
    case "inbox":
      return message.folder === "inbox" && !isBlocked(message, blocked);
    case "starred":
      return message.starred === true;
    case "scheduled":
      return false;
    default:
      return message.folder === folder;
  }
}

/** The badge of a folder row; null where the row shows none. */
export function folderCount(messages: readonly EmailMessage[], folder: FolderId, blocked: readonly string[]): number {
  const members = messages.filter((m) => inFolder(m, folder, blocked));
  return folder === "inbox" ? members.filter((m) => !m.read).length : members.length;
}

export function hasLabel(message: EmailMessage, label: EmailLabel): boolean {
  const lbl = message.lbl;
  return lbl !== undefined && (lbl.id === label.id || lbl.text === label.text);
}

export function labelCount(messages: readonly EmailMessage[], label: EmailLabel): number {
  return messages.filter((m) => hasLabel(m, label)).length;
}

/** A chip that names a label shows that label's current text and colour. */
export function resolveLabel(lbl: MessageLabel, labels: readonly EmailLabel[]): MessageLabel {
  return labels.find((label) => lbl.id !== undefined && label.id === lbl.id) ?? lbl;
}

export function listedMessages(
  messages: readonly EmailMessage[],
  folder: FolderId,
  label: EmailLabel | undefined,
  blocked: readonly string[],
): EmailMessage[] {
  return messages.filter((m) => (label ? hasLabel(m, label) : inFolder(m, folder, blocked)));
}

// Plain ASCII apart from "^" and "`", the only ASCII characters that count as diacritics: most mail
// text is, and lower-casing it alone is several times faster than decomposing it.
const PLAIN_ASCII = /^[\0-\x5d\x5f\x61-\x7f]*$/;

/** Lower case without diacritics, so "Hóa đơn" is found by "hoa đơn" ("đ" has no decomposition). */
export function foldForSearch(text: string): string {
  if (PLAIN_ASCII.test(text)) return text.toLowerCase();
  return text.normalize("NFD").replace(/\p{Diacritic}/gu, "").toLowerCase();
}

// Folding every message's text again on each keystroke made a search of a few thousand mails slow.
// Messages are replaced, never changed in place, so the folded text is kept per message object,
// together with the chip text it was made with (a renamed label changes it).
const foldedTexts = new WeakMap<EmailMessage, { chip: string; text: string }>();

function searchText(message: EmailMessage, labels: readonly EmailLabel[]): string {
  const chip = message.lbl ? resolveLabel(message.lbl, labels).text : "";
  const kept = foldedTexts.get(message);
  if (kept?.chip === chip) return kept.text;
  const names = (message.attachments ?? []).map((a) => a.name).join(" ");
  // Field by field, so the long plain-ASCII body takes the quick way even when the sender's name has marks.
  const text = [message.from, message.subj, message.snip, message.body ?? "", chip, names].map(foldForSearch).join(" ");
  foldedTexts.set(message, { chip, text });
  return text;
}

/** The listed messages that match the search text, in their order; all of them when it is empty. */
export function searchMessages(listed: readonly EmailMessage[], query: string, labels: readonly EmailLabel[]): readonly EmailMessage[] {
  const folded = foldForSearch(query.trim());
  return folded ? listed.filter((m) => searchText(m, labels).includes(folded)) : listed;
}

/** The message the reading pane shows after a change of folder, label, messages or selection. */
export function correctSelection(
  selected: string | null,
  listed: readonly EmailMessage[],
  folder: FolderId,
  hasCurrentLabel: boolean,
): string | null {
  if (!hasCurrentLabel && folder === "drafts") return null;
  if (listed.length === 0) return null;
  if (selected !== null && listed.some((m) => m.id === selected)) return selected;
  return (listed.find((m) => m.folder !== "drafts") ?? listed[0]).id;
}

/** The messages of a label, with the label as it is now or as it was before a change. */
export function carriesLabel(message: EmailMessage, label: EmailLabel): boolean {
  return message.lbl?.id === label.id || hasLabel(message, label);
}

export function renameLabelOnMessages(messages: readonly EmailMessage[], before: EmailLabel, text: string, color: string): EmailMessage[] {
  return messages.map((m) => (m.lbl && carriesLabel(m, before) ? { ...m, lbl: { ...m.lbl, id: before.id, text, color } } : m));
}

export function deleteLabelFromMessages(messages: readonly EmailMessage[], label: EmailLabel): EmailMessage[] {
  return messages.map((m) => {
    if (!carriesLabel(m, label)) return m;
    const { lbl: _dropped, ...rest } = m;
    return rest;
  });
}

export function labelChip(label: EmailLabel): MessageLabel {
  const chip: MessageLabel = { id: label.id, text: label.text, color: label.color };
  if (label.cls) chip.cls = label.cls;
  return chip;
}

export function activeAccount(accounts: readonly EmailAccount[], chosenId: string): EmailAccount | undefined {
  return (chosenId ? accounts.find((a) => a.id === chosenId) : undefined) ?? accounts[0];
}

export function accountInitials(name: string, address: string): string {
  const text = (name.trim() || address).trim();
  const parts = text.split(/[\s.@_-]+/).filter(Boolean);
  let initials = parts.length >= 2 ? parts[0][0] + parts[1][0] : (parts[0]?.[0] ?? "");
  if (!initials) initials = text.slice(0, 2);
  return (initials || "?").toUpperCase();
}

export function accountGradient(index: number): string {
  return ACCOUNT_GRADIENTS[((index % 5) + 5) % 5];
}

export function providerLabel(provider: MailProvider, localText: string, customText: string): string {
  if (provider === "local") return localText;
  if (provider === "custom") return customText;
  return MAIL_PROVIDERS[provider]?.label ?? provider;
}

/** Hour and minute as en-US writes them on a 12-hour clock ("09:05 AM"). */
export function clockTime(now = new Date()): string {
  return now.toLocaleTimeString("en-US", { hour: "2-digit", minute: "2-digit", hour12: true });
}

export function firstLine(text: string): string {
  return (text.split("\n").map((line) => line.trim()).find(Boolean) ?? "").slice(0, 120);
}

export function fileNameOf(path: string): string {
  return path.split(/[/\\]/).filter(Boolean).pop() ?? path;
}

export function appendSignature(text: string, signature: string): string {
  const sig = signature.trim();
  if (!sig || text.includes(sig)) return text;
  return `${text.trimEnd()}\n\n${sig}`;
}

export function greetingName(from: string): string {
  return from.split(/[·,|]/)[0].trim().split(/\s+/)[0] || "there";
}

export function isValidEmail(text: string): boolean {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(text.trim());
}

export function replySubject(subj: string): string {
  return subj.startsWith("Re:") ? subj : `Re: ${subj}`;
}

export function forwardSubject(subj: string): string {
  return subj.startsWith("Fwd:") ? subj : `Fwd: ${subj}`;
}

export function forwardBody(message: EmailMessage): string {
  return `\n\n----- Forwarded message -----\nFrom: ${message.from} <${message.addr}>\nSubject: ${message.subj}\n\n${message.body ?? message.snip}`;
}

/** The three lines and body that the summary and reply requests carry. */
export function messageContext(message: EmailMessage): string {
  return `Subject: ${message.subj}\nFrom: ${message.from}\nBody:\n${message.body ?? message.snip}`;
}
