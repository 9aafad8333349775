// The stored mailbox: the three record lists, the blocked senders, the signature and the chosen
// account, with every change the view can make to them.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { makeId } from "../foundation/format";
import { useCollection } from "../foundation/hooks";
import { getSetting, isStoreLocked, setSetting } from "../foundation/storage";
import { activeAccount, deleteLabelFromMessages, labelChip, renameLabelOnMessages } from "./mailbox";
import { DEFAULT_ACCOUNTS, DEFAULT_LABELS, SAMPLE_MESSAGES } from "./sampleData";
import { deleteSecret, secretKey } from "./secrets";
import type { EmailAccount, EmailLabel, EmailMessage } from "./types";

export function useMailbox() {
  const messages = useCollection<EmailMessage>("email.messages", SAMPLE_MESSAGES);
  const labels = useCollection<EmailLabel>("email.labels", DEFAULT_LABELS);
  const accounts = useCollection<EmailAccount>("email.accounts", DEFAULT_ACCOUNTS);
  const [blocked, setBlocked] = useState<string[]>([]);
  const [signature, setSignature] = useState("");
  const [chosenAccountId, setChosenAccountId] = useState("");
  // Operations read the newest lists, so two changes in one action see each other.
  const latest = useRef({ messages: messages.items, labels: labels.items, accounts: accounts.items, chosenAccountId });
  latest.current = { messages: messages.items, labels: labels.items, accounts: accounts.items, chosenAccountId };

  useEffect(() => {
    let live = true;
    void Promise.all([getSetting<unknown>("email.signature", ""), getSetting<unknown>("email.blocked", [])]).then(([sig, list]) => {
      if (!live) return;
      setSignature(typeof sig === "string" ? sig : "");
      setBlocked(Array.isArray(list) ? list.filter((x): x is string => typeof x === "string") : []);
    });
    void getSetting<unknown>("email.activeAccount", "").then((id) => {
      if (live && typeof id === "string") setChosenAccountId(id);
    });
    return () => {
      live = false;
    };
  }, []);

  const account = activeAccount(accounts.items, chosenAccountId);
  const { update: updateMessage, replaceAll: replaceMessages } = messages;

  const ops = useMemo(() => {
    const withLatest = <T,>(fn: (m: EmailMessage[]) => T) => fn(latest.current.messages);
    return {
      markRead: (id: string) =>
        withLatest((list) => {
          const m = list.find((x) => x.id === id);
          if (m && m.folder === "inbox" && !m.read) updateMessage(id, { read: true });
        }),
      markAllRead: () => replaceMessages(latest.current.messages.map((m) => (m.folder === "inbox" && !m.read ? { ...m, read: true } : m))),
      toggleStar: (id: string) => withLatest((list) => updateMessage(id, { starred: !list.find((m) => m.id === id)?.starred })),
      togglePriority: (id: string) => withLatest((list) => updateMessage(id, { prio: !list.find((m) => m.id === id)?.prio })),
      markUnread: (id: string) => updateMessage(id, { read: false }),
      moveTo: (id: string, folder: "archive" | "spam") => updateMessage(id, { folder }),
      applyLabel: (id: string, label: EmailLabel) => updateMessage(id, { lbl: labelChip(label) }),
      removeMessageLabel: (id: string) => replaceMessages(latest.current.messages.map((m) => (m.id === id ? withoutLabel(m) : m))),
      clearSampleMessages: () => replaceMessages(latest.current.messages.filter((m) => !m.sample)),
    };
  }, [updateMessage, replaceMessages]);

  const toggleBlockSender = useCallback(
    (addr: string): boolean => {
      const nowBlocked = !blocked.includes(addr);
      const next = nowBlocked ? [...blocked, addr] : blocked.filter((a) => a !== addr);
      setBlocked(next);
      void setSetting("email.blocked", next);
      return nowBlocked;
    },
    [blocked],
  );

  const createLabel = useCallback((text: string, color: string) => labels.add({ id: makeId("lb"), text: text.trim(), color }), [labels]);

  const renameLabel = useCallback(
    (id: string, text: string, color: string) => {
      const before = latest.current.labels.find((l) => l.id === id);
      if (!before) return;
      labels.update(id, { text, color });
      replaceMessages(renameLabelOnMessages(latest.current.messages, before, text, color));
    },
    [labels, replaceMessages],
  );

  const deleteLabel = useCallback(
    (id: string) => {
      const label = latest.current.labels.find((l) => l.id === id);
      if (!label) return;
      labels.remove(id);
      replaceMessages(deleteLabelFromMessages(latest.current.messages, label));
    },
    [labels, replaceMessages],
  );

  const chooseAccount = useCallback((id: string) => {
    setChosenAccountId(id);
    void setSetting("email.activeAccount", id);
  }, []);

  const removeAccount = useCallback(
    (id: string): boolean => {
      // A refused removal must keep the account's password with it.
      const locked = isStoreLocked();
      accounts.remove(id);
      if (locked) return false;
      void deleteSecret(secretKey(id));
      const { accounts: list, chosenAccountId: chosen } = latest.current;
      if (activeAccount(list, chosen)?.id === id) chooseAccount(list.find((a) => a.id !== id)?.id ?? "");
      return true;
    },
    [accounts, chooseAccount],
  );

  return {
    messages,
    labels,
    accounts,
    blocked,
    signature,
    setSignature,
    account,
    ops,
    toggleBlockSender,
    createLabel,
    renameLabel,
    deleteLabel,
    chooseAccount,
    removeAccount,
    latestMessages: () => latest.current.messages,
  };
}

export type Mailbox = ReturnType<typeof useMailbox>;

function withoutLabel(message: EmailMessage): EmailMessage {
  const { lbl: _dropped, ...rest } = message;
  return rest;
}
