import { useCallback, useEffect, useRef, useState } from "react";
import { getSetting, isStoreLocked, setSetting } from "../foundation/storage";
import { useDraftTimer } from "./useDraftTimer";

export interface Editing<S> {
  mode: "new" | "edit";
  value: S;
}

/**
 * A modal form for a new record, whose typing is kept as a draft setting until the next save, or
 * for an existing record, which never touches the draft.
 */
export function useFormEditor<S>(draftSetting: string, toDraft: (value: S) => unknown) {
  const [editing, setEditingState] = useState<Editing<S> | null>(null);
  // The latest form outside the render cycle, so a change can schedule its draft at once.
  const current = useRef<Editing<S> | null>(null);
  const editId = useRef<string | null>(null);
  const draftRead = useRef(false);
  // Each opening gets a number, so a late draft read cannot fill a newer form.
  const opening = useRef(0);
  const alive = useRef(true);
  const draft = useDraftTimer(draftSetting);

  useEffect(() => {
    alive.current = true;
    return () => {
      alive.current = false;
    };
  }, []);

  const put = useCallback((value: Editing<S> | null) => {
    current.current = value;
    setEditingState(value);
  }, []);

  /** Opens a fresh form; `fromDraft` turns a stored draft into the form, or null to ignore it. */
  const openNew = useCallback(
    (fresh: S, fromDraft: (stored: unknown, fresh: S) => S | null) => {
      const thisOpening = ++opening.current;
      editId.current = null;
      draftRead.current = false;
      put({ mode: "new", value: fresh });
      void getSetting<unknown>(draftSetting, null).then((stored) => {
        if (!alive.current || opening.current !== thisOpening) return;
        const cur = current.current;
        const restored = cur ? fromDraft(stored, cur.value) : null;
        if (cur && restored) put({ ...cur, value: restored });
        draftRead.current = true;
      });
    },
    [draftSetting, put],
  );

  const openEdit = useCallback(
    (id: string, value: S) => {
      ++opening.current;
      draftRead.current = false;
      draft.cancel();
      editId.current = id;
      put({ mode: "edit", value });
    },
    [draft, put],
  );

  const change = useCallback(
    (value: S) => {
      const cur = current.current;
      if (!cur) return;
      put({ ...cur, value });
      if (cur.mode === "new" && draftRead.current) draft.schedule(toDraft(value));
    },
    [draft, put, toDraft],
  );

  const close = useCallback(() => {
    ++opening.current;
    draft.cancel();
    put(null);
  }, [draft, put]);

  /**
   * Called right after the record was handed to the collection. On a locked store nothing was
   * saved, so the form stays open with what was typed; otherwise the draft is emptied and the
   * form closes.
   */
  const finishSave = useCallback(() => {
    if (isStoreLocked()) return;
    draftRead.current = false;
    draft.cancel();
    void setSetting(draftSetting, null);
    close();
    editId.current = null;
  }, [close, draft, draftSetting]);

  return { editing, current, editId, openNew, openEdit, change, close, finishSave };
}

/** The record awaiting a delete confirmation; the dialog stays open if the store refused. */
export function useDeleteConfirmation(remove: (id: string) => void) {
  const [deleteId, setDeleteId] = useState<string | null>(null);
  const confirm = () => {
    if (!deleteId) return;
    remove(deleteId);
    if (!isStoreLocked()) setDeleteId(null);
  };
  return { deleteId, ask: setDeleteId, cancel: () => setDeleteId(null), confirm };
}
