import { useCallback, useState } from "react";
import { makeId } from "../foundation/format";
import { ConfirmModal } from "./ConfirmModal";
import { codeDateStamp, dateErrorKey } from "./dates";
import { DocumentFormModal } from "./DocumentFormModal";
import { DocumentPreviewModal } from "./DocumentPreviewModal";
import {
  documentFields,
  emptyInvoiceForm,
  formFromInvoice,
  hasTypePrefix,
  newLineItem,
  nextDocumentCode,
  type DocType,
  type Invoice,
  type InvoiceForm,
  type InvoiceItem,
} from "./documents";
import { docTypeLabel } from "./labels";
import type { Translate } from "./useAccountingText";
import { useDeleteConfirmation, useFormEditor } from "./useFormEditor";

export interface DocumentStore {
  items: Invoice[];
  add: (item: Invoice) => void;
  update: (id: string, patch: Partial<Invoice>) => void;
  remove: (id: string) => void;
}

export interface DocumentOutputs {
  exportDocument: (doc: Invoice, format: "html" | "csv") => void;
  printDocument: (doc: Invoice) => void;
}

const asDraft = (form: InvoiceForm) => form;

/** A stored draft is taken whole, its type and code included, when it has lines. */
function fromDraft(stored: unknown, fresh: InvoiceForm): InvoiceForm | null {
  const draft = stored as Partial<InvoiceForm> | null;
  if (!draft || typeof draft !== "object" || !Array.isArray(draft.items) || draft.items.length === 0) return null;
  return { ...fresh, ...draft };
}

/** The document form with its stored draft, the preview and the confirmation before a deletion. */
export function useDocumentEditor(store: DocumentStore, outputs: DocumentOutputs, tr: Translate) {
  const editor = useFormEditor<InvoiceForm>("accounting.invForm.draft", asDraft);
  const deletion = useDeleteConfirmation(store.remove);
  const [previewId, setPreviewId] = useState<string | null>(null);
  const { openNew: open, openEdit: edit } = editor;

  const proposeCode = useCallback((type: DocType) => nextDocumentCode(store.items, type, codeDateStamp()), [store.items]);
  const openNew = useCallback(() => open(emptyInvoiceForm(proposeCode("invoice")), fromDraft), [open, proposeCode]);
  const openEdit = useCallback(
    (doc: Invoice) => {
      setPreviewId(null);
      edit(doc.id, formFromInvoice(doc));
    },
    [edit],
  );

  const withForm = (make: (form: InvoiceForm) => InvoiceForm) => {
    const cur = editor.current.current;
    if (cur) editor.change(make(cur.value));
  };
  const switchType = (type: DocType) =>
    withForm((form) => ({ ...form, type, code: hasTypePrefix(form.code, form.type) ? proposeCode(type) : form.code }));
  const addLine = () => withForm((form) => ({ ...form, items: [...form.items, newLineItem()] }));
  const changeLine = (id: string, patch: Partial<InvoiceItem>) =>
    withForm((form) => ({ ...form, items: form.items.map((item) => (item.id === id ? { ...item, ...patch } : item)) }));
  const removeLine = (id: string) =>
    withForm((form) => (form.items.length > 1 ? { ...form, items: form.items.filter((item) => item.id !== id) } : form));

  const save = () => {
    const form = editor.current.current?.value;
    if (!form || dateErrorKey(form.date)) return;
    const fields = documentFields(form, proposeCode(form.type));
    const id = editor.editId.current;
    if (id) store.update(id, fields);
    else store.add({ id: makeId("inv"), createdAt: Date.now(), ...fields });
    editor.finishSave();
  };

  const deleting = deletion.deleteId ? store.items.find((doc) => doc.id === deletion.deleteId) : undefined;

  const modals = (
    <>
      {editor.editing && (
        <DocumentFormModal
          tr={tr}
          editing={editor.editing.mode === "edit"}
          form={editor.editing.value}
          onForm={editor.change}
          onType={switchType}
          onAddLine={addLine}
          onLine={changeLine}
          onRemoveLine={removeLine}
          onSave={save}
          onClose={editor.close}
        />
      )}
      <DocumentPreviewModal
        tr={tr}
        doc={previewId ? store.items.find((doc) => doc.id === previewId) : undefined}
        onClose={() => setPreviewId(null)}
        onExport={outputs.exportDocument}
        onPrint={outputs.printDocument}
        onEdit={openEdit}
      />
      <ConfirmModal open={deletion.deleteId !== null} tr={tr} title={tr("accounting.del.docTitle")} onCancel={deletion.cancel} onConfirm={deletion.confirm}>
        {tr("accounting.del.docMsgPre")}{" "}
        {deleting ? (
          <>
            <b>
              {docTypeLabel(deleting.type, tr)} {deleting.code}
            </b>
            {deleting.customer ? ` — ${deleting.customer}` : ""}
          </>
        ) : (
          tr("accounting.del.thisDocument")
        )}
        {"? "}
        {tr("accounting.del.cannotUndo")}
      </ConfirmModal>
    </>
  );

  return { openNew, openEdit, view: setPreviewId, askDelete: deletion.ask, modals };
}
