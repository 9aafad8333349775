// The stored shapes of the local mailbox: messages, labels, accounts and the module's settings.

export type StoredFolder = "inbox" | "sent" | "drafts" | "spam" | "archive";
export type FolderId = StoredFolder | "starred" | "scheduled";

export interface EmailAttachment {
  name: string;
  path: string;
}

/** The chip a message carries: a label's copy, or a free chip on the sample rows. */
export interface MessageLabel {
  id?: string;
  cls?: string;
  text: string;
  color?: string;
}

export interface EmailMessage {
  id: string;
  folder: StoredFolder;
  from: string;
  addr: string;
  subj: string;
  snip: string;
  body?: string;
  time: string;
  when: [string, string];
  read: boolean;
  starred?: boolean;
  prio?: boolean;
  lbl?: MessageLabel;
  avatar: string;
  attachments?: EmailAttachment[];
  local?: boolean;
  sample?: boolean;
}

export interface EmailLabel {
  id: string;
  text: string;
  color: string;
  cls?: string;
}

export type MailProvider = "gmail" | "outlook" | "icloud" | "custom" | "local";

export interface EmailAccount {
  id: string;
  name: string;
  email: string;
  imapHost: string;
  imapPort: number;
  smtpHost: string;
  smtpPort: number;
  username: string;
  provider: MailProvider;
  createdAt: number;
}

export interface MailProviderPreset {
  label: string;
  imapHost: string;
  imapPort: number;
  smtpHost: string;
  smtpPort: number;
}

/** The open compose window, kept so that it survives a change of module or a restart. */
export interface ComposeDraft {
  to: string;
  subj: string;
  body: string;
  attachments: EmailAttachment[];
  /** The Drafts message being edited, so that a restored window keeps updating it. */
  draftId?: string;
}

export interface SummaryEntry {
  text: string;
  busy: boolean;
  cost?: string;
  error?: boolean;
}
