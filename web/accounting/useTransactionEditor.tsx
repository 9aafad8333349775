import { useCallback } from "react";
import { makeId } from "../foundation/format";
import { ConfirmModal } from "./ConfirmModal";
import { dateErrorKey } from "./dates";
import { formatSignedMoney } from "./numbers";
import { TransactionFormModal } from "./TransactionFormModal";
import {
  emptyTransactionForm,
  formFromTransaction,
  transactionFields,
  type Transaction,
  type TransactionDraft,
  type TransactionForm,
  type TxKind,
} from "./transactions";
import type { Translate } from "./useAccountingText";
import { useDeleteConfirmation, useFormEditor } from "./useFormEditor";

export interface TransactionStore {
  items: Transaction[];
  add: (item: Transaction) => void;
  update: (id: string, patch: Partial<Transaction>) => void;
  remove: (id: string) => void;
}

interface FormState {
  form: TransactionForm;
  kind: TxKind;
}

const toDraft = (state: FormState): TransactionDraft => ({ form: state.form, txType: state.kind });

function fromDraft(stored: unknown, fresh: FormState): FormState | null {
  const draft = stored as Partial<TransactionDraft> | null;
  if (!draft || typeof draft !== "object" || !draft.form || typeof draft.form !== "object") return null;
  const kind = draft.txType === "in" || draft.txType === "out" ? draft.txType : fresh.kind;
  return { form: { ...emptyTransactionForm(), ...draft.form }, kind };
}

/** The transaction form with its stored draft, and the confirmation before a deletion. */
export function useTransactionEditor(store: TransactionStore, tr: Translate) {
  const editor = useFormEditor<FormState>("accounting.txForm.draft", toDraft);
  const deletion = useDeleteConfirmation(store.remove);
  const { openNew: open, openEdit: edit } = editor;

  const openNew = useCallback(() => open({ form: emptyTransactionForm(), kind: "in" }, fromDraft), [open]);
  const openEdit = useCallback(
    (tx: Transaction) => edit(tx.id, { form: formFromTransaction(tx), kind: tx.kind === "out" ? "out" : "in" }),
    [edit],
  );

  const save = () => {
    const state = editor.current.current?.value;
    if (!state || dateErrorKey(state.form.date)) return;
    const fields = transactionFields(state.form, state.kind);
    const id = editor.editId.current;
    // An emptied note must leave the stored record, so the patch names it even when it is absent.
    if (id) store.update(id, { note: undefined, ...fields });
    else store.add({ id: makeId("tx"), ...fields });
    editor.finishSave();
  };

  const deleting = deletion.deleteId ? store.items.find((tx) => tx.id === deletion.deleteId) : undefined;
  const state = editor.editing?.value;

  const modals = (
    <>
      {editor.editing && state && (
        <TransactionFormModal
          tr={tr}
          editing={editor.editing.mode === "edit"}
          form={state.form}
          kind={state.kind}
          onForm={(form) => editor.change({ ...state, form })}
          onKind={(kind) => editor.change({ ...state, kind })}
          onSave={save}
          onClose={editor.close}
        />
      )}
      <ConfirmModal open={deletion.deleteId !== null} tr={tr} title={tr("accounting.del.txTitle")} onCancel={deletion.cancel} onConfirm={deletion.confirm}>
        {tr("accounting.del.txMsgPre")}
        {deleting && (
          <>
            {" "}
            <b>{deleting.party}</b> ({formatSignedMoney(deleting.kind, deleting.amount)})
          </>
        )}
        {"? "}
        {tr("accounting.del.cannotUndo")}
      </ConfirmModal>
    </>
  );

  return { openNew, openEdit, askDelete: deletion.ask, modals };
}
