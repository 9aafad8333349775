// The compose window: new messages, edits of Drafts messages and forwards, its attachments, its
// autosave, saving to Drafts, "sending" into Sent, and writing the body with the AI.
import { useEffect, useRef, useState } from "react";
import { makeId } from "../foundation/format";
import { invoke, isDesktop } from "../foundation/host";
import { getSetting, isStoreLocked, setSetting } from "../foundation/storage";
import { appendSignature, fileNameOf, forwardBody, forwardSubject, EMAIL_WRITE_DELAY_MS } from "./mailbox";
import { composeHasContent, draftFields, readComposeDraft, sentRecord, type ComposeFields } from "./records";
import type { EmailTr } from "./useEmailText";
import type { Mailbox } from "./useMailbox";
import { useDelayedSetting } from "../foundation/hooks";
import type { useEmailAi } from "./useEmailAi";
import type { ComposeDraft, EmailAttachment, EmailMessage } from "./types";

const DRAFT_SETTING = "email.compose.draft";

interface ComposeDeps {
  mailbox: Mailbox;
  runAi: ReturnType<typeof useEmailAi>;
  tr: EmailTr;
  toast: (text: string) => void;
  /** A message went to Sent: the view shows it there. */
  onSent: (id: string) => void;
  onSavedToDrafts: () => void;
}

const EMPTY: ComposeFields = { to: "", subj: "", body: "", attachments: [] };

export function useCompose({ mailbox, runAi, tr, toast, onSent, onSavedToDrafts }: ComposeDeps) {
  const [open, setOpen] = useState(false);
  const [fields, setFields] = useState<ComposeFields>(EMPTY);
  const [editedId, setEditedId] = useState<string | null>(null);
  const [gist, setGist] = useState("");
  const [aiOpen, setAiOpen] = useState(false);
  const [aiWriting, setAiWriting] = useState(false);
  const [loaded, setLoaded] = useState(false);
  const autosave = useDelayedSetting(EMAIL_WRITE_DELAY_MS);
  const aiRequest = useRef<AbortController | null>(null);
  const fromAddress = mailbox.account?.email ?? "";
  const signatureRef = useRef(mailbox.signature);
  signatureRef.current = mailbox.signature;

  useEffect(() => {
    let live = true;
    void getSetting<unknown>(DRAFT_SETTING, null).then((stored) => {
      if (!live) return;
      const draft = readComposeDraft(stored);
      if (draft) {
        setFields({ to: draft.to, subj: draft.subj, body: draft.body, attachments: draft.attachments });
        setEditedId(draft.draftId ?? null);
        setOpen(true);
      }
      setLoaded(true);
    });
    return () => {
      live = false;
    };
  }, []);

  useEffect(() => {
    if (!loaded || !open) return;
    const draft: ComposeDraft = { ...fields };
    if (editedId) draft.draftId = editedId;
    autosave.schedule(DRAFT_SETTING, draft);
  }, [loaded, open, fields, editedId, autosave]);

  const stopAi = () => {
    aiRequest.current?.abort();
    aiRequest.current = null;
    setAiWriting(false);
  };

  const show = (next: ComposeFields, draftId: string | null) => {
    stopAi();
    setFields(next);
    setEditedId(draftId);
    setGist("");
    setAiOpen(false);
    setOpen(true);
  };

  const openCompose = () => show(EMPTY, null);

  const openDraft = (m: EmailMessage) =>
    show(
      {
        to: m.addr === fromAddress ? "" : m.addr,
        subj: m.subj === "(no subject)" ? "" : m.subj,
        body: m.body ?? "",
        attachments: m.attachments ?? [],
      },
      m.id,
    );

  const forwardMessage = (m: EmailMessage) =>
    show({ to: "", subj: forwardSubject(m.subj), body: forwardBody(m), attachments: m.attachments ?? [] }, null);

  const setField = (name: "to" | "subj" | "body", value: string) => setFields((f) => ({ ...f, [name]: value }));

  const attachFiles = async () => {
    if (!isDesktop()) {
      toast(tr("email.toast.pickerFailed", "Couldn't open the file picker"));
      return;
    }
    let chosen: unknown;
    try {
      chosen = await invoke<unknown>("plugin:dialog|open", { options: { directory: false, multiple: true } });
    } catch {
      toast(tr("email.toast.pickerFailed", "Couldn't open the file picker"));
      return;
    }
    const paths = (Array.isArray(chosen) ? chosen : [chosen]).filter((p): p is string => typeof p === "string" && p !== "");
    if (!paths.length) return;
    setFields((f) => {
      const added: EmailAttachment[] = [];
      for (const path of paths) {
        if (!f.attachments.some((a) => a.path === path) && !added.some((a) => a.path === path)) added.push({ name: fileNameOf(path), path });
      }
      return added.length ? { ...f, attachments: [...f.attachments, ...added] } : f;
    });
  };

  const removeAttachment = (path: string) => setFields((f) => ({ ...f, attachments: f.attachments.filter((a) => a.path !== path) }));

  /** The edited draft is updated when it still exists; otherwise a new draft goes first. */
  const saveDraftMessage = (): string => {
    const record = draftFields(fields, fromAddress);
    const existing = editedId && mailbox.latestMessages().some((m) => m.id === editedId && m.folder === "drafts");
    if (existing) {
      mailbox.messages.update(editedId, record);
      return editedId;
    }
    const id = makeId("m");
    mailbox.messages.add({ id, ...record });
    setEditedId(id);
    return id;
  };

  const clearComposeDraft = () => {
    autosave.cancel();
    void setSetting(DRAFT_SETTING, null);
  };

  const close = () => {
    stopAi();
    clearComposeDraft();
    setOpen(false);
    setAiOpen(false);
    setEditedId(null);
    setFields(EMPTY);
    setGist("");
  };

  /** Closes the window, keeping its content as a draft. A locked store keeps the window open. */
  const closeInto = (savedText: string | null): boolean => {
    if (composeHasContent(fields)) {
      const locked = isStoreLocked();
      saveDraftMessage();
      if (locked) return false;
      if (savedText) toast(savedText);
    }
    close();
    return true;
  };

  const closeCompose = () => void closeInto(tr("email.toast.draftSaved", "Draft saved (local)"));

  const saveToDrafts = () => {
    if (closeInto(tr("email.toast.savedToDrafts", "Saved to Drafts (local)"))) onSavedToDrafts();
  };

  const sendCompose = () => {
    if (!fields.to.trim() && !fields.body.trim()) {
      toast(tr("email.toast.recipientNeeded", "Enter a recipient or content before sending"));
      return;
    }
    const locked = isStoreLocked();
    const record = sentRecord(fields, fromAddress, signatureRef.current);
    if (editedId && !locked) mailbox.messages.remove(editedId);
    mailbox.messages.add(record);
    if (locked) return;
    close();
    onSent(record.id);
    toast(tr("email.toast.savedToSent", "Saved to Sent (local) — not connected to a mail server"));
  };

  const composeWithAi = () => {
    if (aiRequest.current) return;
    setAiWriting(true);
    let context = `Request: ${gist.trim() || "write a polite email"}`;
    if (fields.to.trim()) context += `\nTo: ${fields.to.trim()}`;
    if (fields.subj.trim()) context += `\nSubject: ${fields.subj.trim()}`;
    const question =
      "Write a complete, polite, and coherent email in English per the request. Return only the message body (no explanation), and do not add a closing signature or sign-off — it will be appended automatically.";
    const controller = runAi(
      { question, context },
      (text) => setField("body", text),
      (outcome) => {
        if (aiRequest.current !== controller) return;
        aiRequest.current = null;
        setAiWriting(false);
        if (outcome.ok) {
          setField("body", appendSignature(outcome.text, signatureRef.current));
          setAiOpen(false);
        } else {
          toast(tr("email.toast.aiError", "AI error: {err}", { err: outcome.error ?? "" }));
        }
      },
    );
    aiRequest.current = controller;
  };

  const saveSignature = (text: string) => void setSetting("email.signature", text);

  return {
    open,
    fields,
    editing: editedId !== null,
    gist,
    setGist,
    aiOpen,
    toggleAi: () => setAiOpen((v) => !v),
    aiWriting,
    fromAddress,
    setField,
    openCompose,
    openDraft,
    forwardMessage,
    attachFiles,
    removeAttachment,
    closeCompose,
    saveToDrafts,
    sendCompose,
    composeWithAi,
    saveSignature,
  };
}

export type Compose = ReturnType<typeof useCompose>;
