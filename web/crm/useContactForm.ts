import { useCallback, useRef, useState } from "react";
import { makeId } from "../foundation/format";
import { getSetting, setSetting } from "../foundation/storage";
import {
  DEFAULT_SOURCE,
  STAGE_IDS,
  STAGE_LABELS,
  avatarGradient,
  contactInitials,
  crmMonthText,
  dropAbsent,
  type CrmContact,
} from "./records";
import { TYPED_TEXT_DELAY_MS, useDelayedSetting } from "../foundation/hooks";

export interface ContactForm {
  name: string;
  co: string;
  title: string;
  phone: string;
  email: string;
  location: string;
  source: string;
  assignee: string;
  /** An English stage label. */
  stage: string;
  /** Comma-separated. */
  tags: string;
}

export const CONTACT_FORM_DEFAULT: ContactForm = {
  name: "",
  co: "",
  title: "",
  phone: "",
  email: "",
  location: "",
  source: DEFAULT_SOURCE,
  assignee: "",
  stage: STAGE_LABELS.new,
  tags: "",
};

const DRAFT = "crm.draft.contactForm";
const FIELDS = Object.keys(CONTACT_FORM_DEFAULT) as (keyof ContactForm)[];

function restoreDraft(stored: unknown): ContactForm | null {
  if (!stored || typeof stored !== "object" || typeof (stored as ContactForm).name !== "string") return null;
  const form = { ...CONTACT_FORM_DEFAULT };
  for (const field of FIELDS) {
    const value = (stored as Record<string, unknown>)[field];
    if (typeof value === "string") form[field] = value;
  }
  return form;
}

/** The record fields a saved form sets. */
function formPatch(form: ContactForm): Omit<CrmContact, "id" | "init" | "grad" | "createdAt" | "timeline"> {
  const optional = (text: string) => text.trim() || undefined;
  const patch = {
    name: form.name.trim(),
    co: form.co.trim(),
    title: optional(form.title),
    phone: optional(form.phone),
    email: optional(form.email),
    location: optional(form.location),
    assignee: optional(form.assignee),
    source: form.source,
    deal: STAGE_IDS[form.stage] ?? "new",
    tags: form.tags
      .split(",")
      .map((tag) => tag.trim())
      .filter(Boolean),
  };
  return patch;
}

interface ContactStore {
  add: (contact: CrmContact) => void;
  update: (id: string, patch: Partial<CrmContact>) => void;
}

/**
 * The add and edit dialog's state. Adding restores and keeps an unsaved draft; editing never
 * touches it. A counter of openings lets a late draft read find out that it is no longer wanted.
 */
export function useContactForm(store: ContactStore, onCreated: (id: string) => void) {
  const [open, setOpen] = useState(false);
  const [editingId, setEditingId] = useState<string | null>(null);
  const [form, setForm] = useState<ContactForm>(CONTACT_FORM_DEFAULT);
  const opening = useRef(0);
  const draftRead = useRef(false);
  const { schedule, cancel } = useDelayedSetting(TYPED_TEXT_DELAY_MS);

  const openAdd = useCallback(() => {
    const mine = ++opening.current;
    draftRead.current = false;
    setEditingId(null);
    setForm(CONTACT_FORM_DEFAULT);
    setOpen(true);
    void getSetting<unknown>(DRAFT, null).then((stored) => {
      if (opening.current !== mine) return;
      const draft = restoreDraft(stored);
      if (draft) setForm(draft);
      draftRead.current = true;
    });
  }, []);

  const openEdit = useCallback((c: CrmContact) => {
    opening.current++;
    draftRead.current = false;
    setEditingId(c.id);
    setForm({
      name: c.name ?? "",
      co: c.co ?? "",
      title: c.title ?? "",
      phone: c.phone ?? "",
      email: c.email ?? "",
      location: c.location ?? "",
      source: c.source || DEFAULT_SOURCE,
      assignee: c.assignee ?? "",
      stage: STAGE_LABELS[c.deal] ?? STAGE_LABELS.new,
      tags: c.tags.join(", "),
    });
    setOpen(true);
  }, []);

  const close = useCallback(() => {
    opening.current++;
    setOpen(false);
  }, []);

  const setField = useCallback(
    (field: keyof ContactForm, value: string) =>
      setForm((current) => {
        const next = { ...current, [field]: value };
        if (draftRead.current) schedule(DRAFT, next);
        return next;
      }),
    [schedule],
  );

  const save = () => {
    const patch = formPatch(form);
    if (!patch.name) return;
    if (editingId) {
      store.update(editingId, patch);
    } else {
      const contact: CrmContact = dropAbsent({
        id: makeId("c"),
        init: contactInitials(patch.name),
        grad: avatarGradient(patch.name),
        createdAt: crmMonthText(),
        timeline: [],
        ...patch,
      });
      store.add(contact);
      onCreated(contact.id);
    }
    cancel();
    void setSetting(DRAFT, CONTACT_FORM_DEFAULT);
    close();
  };

  return { open, editing: editingId !== null, form, setField, openAdd, openEdit, close, save };
}
