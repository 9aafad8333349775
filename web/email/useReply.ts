// The reply panel of the reading pane. The reply box belongs to the selected message: choosing
// another message closes the panel, empties the box and drops any draft still being written.
import { useCallback, useEffect, useRef, useState } from "react";
import { getSetting, isStoreLocked, setSetting } from "../foundation/storage";
import { appendSignature, greetingName, messageContext, EMAIL_WRITE_DELAY_MS } from "./mailbox";
import { replyRecord } from "./records";
import { costLine, type useEmailAi } from "./useEmailAi";
import type { EmailTr } from "./useEmailText";
import type { Mailbox } from "./useMailbox";
import { useDelayedSetting } from "../foundation/hooks";
import type { EmailMessage } from "./types";

export const REPLY_TONES = ["Formal", "Friendly", "Concise"] as const;

export const replyDraftKey = (id: string) => `email.reply.draft.${id}`;

interface ReplyDeps {
  mailbox: Mailbox;
  selected: EmailMessage | undefined;
  runAi: ReturnType<typeof useEmailAi>;
  tr: EmailTr;
  toast: (text: string) => void;
  onSent: (id: string) => void;
}

export function useReply({ mailbox, selected, runAi, tr, toast, onSent }: ReplyDeps) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState("");
  const [drafting, setDrafting] = useState(false);
  const [cost, setCost] = useState<string | null>(null);
  const [error, setError] = useState("");
  const [tone, setTone] = useState(0);
  const autosave = useDelayedSetting(EMAIL_WRITE_DELAY_MS);
  const requests = useRef(new Set<AbortController>());
  const selectedId = selected?.id;
  const selectedRef = useRef(selectedId);
  selectedRef.current = selectedId;

  const dropDrafts = useCallback(() => {
    for (const controller of requests.current) controller.abort();
    requests.current.clear();
    setDrafting(false);
  }, []);

  const reset = useCallback(() => {
    autosave.cancel();
    dropDrafts();
    setOpen(false);
    setText("");
    setCost(null);
    setError("");
  }, [autosave, dropDrafts]);

  useEffect(() => reset(), [selectedId, reset]);

  useEffect(() => {
    if (!open || !selectedId || !text.trim()) {
      autosave.cancel();
      return;
    }
    autosave.schedule(replyDraftKey(selectedId), text);
  }, [open, selectedId, text, autosave]);

  const draftReplyWithAi = () => {
    if (!selected) return;
    const forId = selected.id;
    setDrafting(true);
    setText("");
    setCost(null);
    setError("");
    const question = `Write a reply to the email below in English, in a ${REPLY_TONES[tone].toLowerCase()} tone. Return only the reply body (no explanation), and do not add a closing signature or sign-off — it will be appended automatically.`;
    const controller = runAi(
      { question, context: messageContext(selected) },
      (answer) => {
        if (selectedRef.current === forId) setText(answer);
      },
      (outcome) => {
        requests.current.delete(controller);
        if (selectedRef.current !== forId) return;
        setDrafting(requests.current.size > 0);
        if (outcome.ok) {
          setText(appendSignature(outcome.text, mailbox.signature));
          if (outcome.tokens) setCost(costLine(outcome.tokens));
        } else {
          // A failure is shown as one, never typed into the box where it could be saved or sent.
          if (outcome.text) setText(outcome.text);
          setError(tr("email.reply.aiFailed", "Couldn't generate a draft: {err}", { err: outcome.error ?? "" }));
        }
      },
    );
    requests.current.add(controller);
  };

  const toggleReply = () => {
    if (open) {
      setOpen(false);
      return;
    }
    setOpen(true);
    if (!selected) return;
    const forId = selected.id;
    void getSetting<unknown>(replyDraftKey(forId), "").then((saved) => {
      if (selectedRef.current !== forId) return;
      if (typeof saved === "string" && saved.trim()) setText(saved);
      else if (!text.trim() && !drafting) draftReplyWithAi();
    });
  };

  const quickReply = (key: "quickConfirmBody" | "quickInfoBody", english: string) => {
    if (!selected) return;
    setError("");
    setText(appendSignature(tr(`email.reply.${key}`, english, { name: greetingName(selected.from) }), mailbox.signature));
  };

  const sendReply = () => {
    if (!selected) return;
    if (!text.trim()) {
      toast(tr("email.toast.replyEmpty", "The reply draft is empty"));
      return;
    }
    const locked = isStoreLocked();
    const record = replyRecord(selected, text, mailbox.signature);
    mailbox.messages.add(record);
    if (locked) return;
    autosave.cancel();
    void setSetting(replyDraftKey(selected.id), "");
    onSent(record.id);
    toast(tr("email.toast.savedToSent", "Saved to Sent (local) — not connected to a mail server"));
  };

  return {
    open,
    text,
    setText: (next: string) => {
      setText(next);
      setError("");
    },
    drafting,
    cost,
    error,
    tone,
    nextTone: () => setTone((t) => (t + 1) % REPLY_TONES.length),
    toggleReply,
    draftReplyWithAi,
    quickReply,
    sendReply,
    close: reset,
  };
}

export type Reply = ReturnType<typeof useReply>;
