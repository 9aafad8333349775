// The mailbox's first-run contents: sample messages, default labels and the local account, and the
// fixed tables of providers, label colours and account gradients.
import type { EmailAccount, EmailLabel, EmailMessage, MailProvider, MailProviderPreset } from "./types";

export const LABEL_COLORS = ["var(--blue)", "var(--amber)", "var(--violet)", "var(--green)", "var(--coral)"] as const;

export const DEFAULT_LABELS: EmailLabel[] = [
  { id: "lb-work", text: "Work", color: "var(--blue)", cls: "work" },
  { id: "lb-money", text: "Finance", color: "var(--amber)", cls: "money" },
  { id: "lb-pers", text: "Personal", color: "var(--violet)", cls: "pers" },
  { id: "lb-track", text: "Follow up", color: "var(--green)", cls: "track" },
];

export const LOCAL_ACCOUNT_ADDRESS = "user@mailbox.example";

export const DEFAULT_ACCOUNTS: EmailAccount[] = [
  {
    id: "acct-local",
    name: "Local mailbox",
    email: LOCAL_ACCOUNT_ADDRESS,
    imapHost: "",
    imapPort: 993,
    smtpHost: "",
    smtpPort: 465,
    username: LOCAL_ACCOUNT_ADDRESS,
    provider: "local",
    createdAt: 0,
  },
];

export const MAIL_PROVIDERS: Record<Exclude<MailProvider, "local">, MailProviderPreset> = {
  gmail: { label: "Gmail", imapHost: "imap.gmail.com", imapPort: 993, smtpHost: "smtp.gmail.com", smtpPort: 465 },
  outlook: { label: "Outlook", imapHost: "outlook.office365.com", imapPort: 993, smtpHost: "smtp.office365.com", smtpPort: 587 },
  icloud: { label: "iCloud", imapHost: "imap.mail.me.com", imapPort: 993, smtpHost: "smtp.mail.me.com", smtpPort: 587 },
  custom: { label: "Custom", imapHost: "", imapPort: 993, smtpHost: "", smtpPort: 587 },
};

export const PROVIDER_CHOICES = ["gmail", "outlook", "icloud", "custom"] as const;
export type ProviderChoice = (typeof PROVIDER_CHOICES)[number];

export const ACCOUNT_GRADIENTS = [
  "linear-gradient(135deg, var(--coral), var(--amber))",
  "linear-gradient(135deg, var(--blue), var(--violet))",
  "linear-gradient(135deg, var(--green), var(--blue))",
  "linear-gradient(135deg, var(--violet), var(--coral))",
  "linear-gradient(135deg, var(--amber), var(--green))",
] as const;

const SEED_1_BODY = `Dear Sir,

Tam Phat Accounting is sending you the accounts-payable reconciliation for August. After comparing the two sets of books, we found two invoices that do not match:

1. Invoice No. 0001248 dated 08/08: the amount in our books is 450,000 VND higher than in yours. Please check whether a discount was recorded on your side.
2. Invoice No. 0001275 dated 08/21: we have not yet received the paper documents (delivery note and signed invoice copy).

Please confirm the figures, or send us your corrections, before Friday so that we can close the books for the month. The payment schedule for September will follow once the balance is agreed.

If a quick call is easier, I am available all week during office hours.

Best regards,
Chau Bich Diep
Accounting Department · Tam Phat Company
Tel: 0903 *** 412`;

const SEED_2_BODY = `Hello,

Please find our updated quote for the Q4 steel and cement shipment. Steel prices have been adjusted slightly in line with the market this month; cement stays at the previous price.

Could you let us know the expected quantity for each item? We can hold this price for 7 days from today.

Thank you,
Van Khoa`;

const SEED_3_BODY = `Dear parents,

Mai Vang Kindergarten warmly invites you to the end-of-month parents' meeting on Saturday evening at 6:30 PM in the main hall.

Agenda:
- Review of the children's activities this month
- Plans for the coming term
- Questions and suggestions from parents

We look forward to seeing you.
Mai Vang Kindergarten`;

const SEED_4_BODY = `BHT Bank notice

Your account ending in 6688 was credited 25,000,000 VND.
Reference: PAYMENT INV-0824 TAM PHAT
Available balance: 182,450,000 VND

This is an automated message — please do not reply.`;

const SEED_5_BODY = `Hi all,

Here are the minutes of this morning's meeting.

Action items (due this week):
- Linh: finish the supplier price comparison
- Quan: send the site photos to the client
- Thao: prepare the September payroll draft

Please update the shared tracking sheet before 5 PM on Friday.

Thanks,
Internal Team`;

const SEED_6_BODY = `Hello,

Could we hold the site acceptance inspection next Thursday? Either the morning or the afternoon works for us — please let me know which suits your team.

Regards,
Khiem`;

const SEED_7_BODY = `Dear customer,

The VAT invoice for August has been issued on the Tinvo e-invoice system.

Please download the attached XML and PDF files for your records.

This is an automated message — please do not reply.`;

const seed = (fields: Omit<EmailMessage, "folder" | "sample">): EmailMessage => ({ ...fields, folder: "inbox", sample: true });

export const SAMPLE_MESSAGES: EmailMessage[] = [
  seed({
    id: "seed-1",
    from: "Diep · Tam Phat Accounting",
    addr: "accounting@tamphat.example",
    subj: "August payables reconciliation & payment schedule",
    snip: "Two invoices don't match between our books — please confirm before Friday…",
    body: SEED_1_BODY,
    time: "09:12",
    when: ["Today", "09:12"],
    read: false,
    starred: true,
    prio: true,
    lbl: { cls: "money", text: "Work" },
    avatar: "D",
  }),
  seed({
    id: "seed-2",
    from: "Van Khoa · Building-materials partner",
    addr: "khoa@vatlieu-partner.example",
    subj: "Quote for Q4 steel & cement shipment",
    snip: "Updated Q4 quote: steel adjusted slightly, cement unchanged — expected quantity?…",
    body: SEED_2_BODY,
    time: "08:40",
    when: ["Today", "08:40"],
    read: false,
    starred: false,
    lbl: { cls: "work", text: "Quote" },
    avatar: "V",
  }),
  seed({
    id: "seed-3",
    from: "Mai Vang Kindergarten",
    addr: "maivang@school.example",
    subj: "Notice of end-of-month parents' meeting",
    snip: "You're invited to the parents' meeting on Saturday evening, with the agenda…",
    body: SEED_3_BODY,
    time: "Yesterday",
    when: ["Yesterday", ""],
    read: false,
    lbl: { cls: "pers", text: "Personal" },
    avatar: "M",
  }),
  seed({
    id: "seed-4",
    from: "BHT Bank",
    addr: "no-reply@bhtbank.example",
    subj: "Account balance change",
    snip: "Your account was credited 25,000,000 VND — reference PAYMENT INV-0824…",
    body: SEED_4_BODY,
    time: "Yesterday",
    when: ["Yesterday", ""],
    read: false,
    lbl: { cls: "money", text: "Bank" },
    avatar: "B",
  }),
  seed({
    id: "seed-5",
    from: "Internal Team",
    addr: "team@company.example",
    subj: "Weekly meeting minutes & action items",
    snip: "Minutes of this morning's meeting with action items due this week…",
    body: SEED_5_BODY,
    time: "Wed",
    when: ["Wed", ""],
    read: true,
    avatar: "T",
  }),
  seed({
    id: "seed-6",
    from: "Khiem · Client",
    addr: "khiem@client.example",
    subj: "Confirm the site-acceptance schedule",
    snip: "Could we hold the acceptance inspection next Thursday, morning or afternoon?…",
    body: SEED_6_BODY,
    time: "Tue",
    when: ["Tue", ""],
    read: true,
    avatar: "K",
  }),
  seed({
    id: "seed-7",
    from: "E-invoice · Tinvo",
    addr: "no-reply@tinvo.example",
    subj: "August VAT invoice issued",
    snip: "The August VAT invoice has been issued — download the XML and PDF files…",
    body: SEED_7_BODY,
    time: "Mon",
    when: ["Mon", ""],
    read: true,
    avatar: "T",
  }),
];
