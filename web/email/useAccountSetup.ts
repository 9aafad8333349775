// The account dialog: its fields, provider presets, checks and saving. The password is written
// only when the user changed the field, after the stored one has been read, and a failure to store
// it keeps the dialog open: an account never claims a password it does not have.
import { useRef, useState } from "react";
import { errorText } from "../foundation/host";
import { makeId } from "../foundation/format";
import { isStoreLocked } from "../foundation/storage";
import { isValidEmail } from "./mailbox";
import { MAIL_PROVIDERS, PROVIDER_CHOICES, type ProviderChoice } from "./sampleData";
import { getSecret, secretKey, setSecret } from "./secrets";
import type { EmailTr } from "./useEmailText";
import type { Mailbox } from "./useMailbox";
import type { EmailAccount } from "./types";

export interface AccountForm {
  name: string;
  email: string;
  provider: ProviderChoice;
  imapHost: string;
  imapPort: string;
  smtpHost: string;
  smtpPort: string;
  username: string;
  password: string;
}

const BLANK: AccountForm = {
  name: "",
  email: "",
  provider: "gmail",
  imapHost: "",
  imapPort: "",
  smtpHost: "",
  smtpPort: "",
  username: "",
  password: "",
};

function withPreset(form: AccountForm, provider: ProviderChoice): AccountForm {
  if (provider === "custom") return { ...form, provider };
  const p = MAIL_PROVIDERS[provider];
  return { ...form, provider, imapHost: p.imapHost, imapPort: String(p.imapPort), smtpHost: p.smtpHost, smtpPort: String(p.smtpPort) };
}

const validPort = (text: string) => {
  const n = Number.parseInt(text, 10);
  return Number.isFinite(n) && n > 0 && n <= 65535 ? n : null;
};

export function useAccountSetup(mailbox: Mailbox, tr: EmailTr, toast: (text: string) => void) {
  const [open, setOpen] = useState(false);
  const [editedId, setEditedId] = useState<string | null>(null);
  const [form, setForm] = useState<AccountForm>(BLANK);
  const [error, setError] = useState("");
  const [testLine, setTestLine] = useState("");
  const [saving, setSaving] = useState(false);
  const passwordEdited = useRef(false);
  // The read of the stored password for the account being edited; saving waits for it.
  const storedRead = useRef<Promise<void>>(Promise.resolve());
  const session = useRef(0);

  const begin = (id: string | null, next: AccountForm) => {
    session.current += 1;
    passwordEdited.current = false;
    storedRead.current = Promise.resolve();
    setEditedId(id);
    setForm(next);
    setError("");
    setTestLine("");
    setSaving(false);
    setOpen(true);
  };

  const openAddAccount = () => begin(null, withPreset(BLANK, "gmail"));

  const openEditAccount = (account: EmailAccount) => {
    const provider: ProviderChoice = account.provider === "local" ? "custom" : account.provider;
    begin(account.id, {
      name: account.name,
      email: account.email,
      provider,
      imapHost: account.imapHost,
      imapPort: String(account.imapPort),
      smtpHost: account.smtpHost,
      smtpPort: String(account.smtpPort),
      username: account.username,
      password: "",
    });
    const mine = session.current;
    storedRead.current = getSecret(secretKey(account.id)).then(
      (password) => {
        if (session.current === mine && !passwordEdited.current) setForm((f) => ({ ...f, password }));
      },
      () => {},
    );
  };

  const closeAccountSetup = () => {
    session.current += 1;
    setOpen(false);
    setEditedId(null);
    setForm((f) => ({ ...f, password: "" }));
    setError("");
    setTestLine("");
    setSaving(false);
  };

  const setField = (name: keyof Omit<AccountForm, "provider">, value: string) => {
    if (name === "password") passwordEdited.current = true;
    const clean = name === "imapPort" || name === "smtpPort" ? value.replace(/\D/g, "") : value;
    setForm((f) => ({ ...f, [name]: clean }));
    if (name === "email" || name.endsWith("Host") || name.endsWith("Port")) setError("");
  };

  const chooseProvider = (provider: ProviderChoice) => {
    setForm((f) => withPreset(f, provider));
    setTestLine("");
  };

  const testConnection = () => {
    setError("");
    setTestLine(tr("email.setup.testMsg", "Connecting to a real mail server isn't wired yet (SMTP/IMAP backend pending)."));
  };

  const check = (): string | null => {
    if (!isValidEmail(form.email)) return tr("email.err.invalidEmail", "Enter a valid email address (name@example.com).");
    if (!form.imapHost.trim() || !form.smtpHost.trim()) return tr("email.err.hostsRequired", "IMAP and SMTP server hosts are both required.");
    if (validPort(form.imapPort) === null || validPort(form.smtpPort) === null) {
      return tr("email.err.invalidPorts", "Enter valid IMAP and SMTP port numbers (1–65535).");
    }
    return null;
  };

  const saveAccount = async () => {
    if (saving) return;
    const problem = check();
    if (problem) {
      setError(problem);
      return;
    }
    const mine = session.current;
    const address = form.email.trim();
    const edited = editedId ? mailbox.accounts.items.find((a) => a.id === editedId) : undefined;
    const id = edited?.id ?? makeId("acct");
    const record: EmailAccount = {
      id,
      name: form.name.trim() || address,
      email: address,
      imapHost: form.imapHost.trim(),
      imapPort: validPort(form.imapPort)!,
      smtpHost: form.smtpHost.trim(),
      smtpPort: validPort(form.smtpPort)!,
      username: form.username.trim() || address,
      provider: form.provider,
      createdAt: edited?.createdAt ?? Date.now(),
    };
    if (isStoreLocked()) {
      // Refused with the shared "Data is locked" toast; the dialog stays as it is.
      mailbox.accounts.add(record);
      return;
    }
    setSaving(true);
    await storedRead.current;
    if (passwordEdited.current) {
      try {
        await setSecret(secretKey(id), form.password);
      } catch (err) {
        if (session.current !== mine) return;
        setSaving(false);
        setError(tr("email.setup.secretFailed", "Couldn't store the password: {err}", { err: errorText(err) }));
        return;
      }
    }
    if (session.current !== mine) return;
    if (edited) mailbox.accounts.update(id, record);
    else mailbox.accounts.add(record);
    mailbox.chooseAccount(id);
    closeAccountSetup();
    toast(
      edited
        ? tr("email.toast.acctUpdated", "Account updated — stored locally (not connected yet)")
        : tr("email.toast.acctAdded", "Account added — stored locally (not connected yet)"),
    );
  };

  return {
    open,
    editing: editedId !== null,
    form,
    error,
    testLine,
    saving,
    providers: PROVIDER_CHOICES,
    openAddAccount,
    openEditAccount,
    closeAccountSetup,
    setField,
    chooseProvider,
    testConnection,
    saveAccount,
  };
}

export type AccountSetup = ReturnType<typeof useAccountSetup>;
