import { DateField, dateErrorText, FormFoot, Segments, VatRateSelect } from "./formParts";
import { categoryLabel } from "./labels";
import { Modal } from "./Modal";
import { formatMoney, parseAmount } from "./numbers";
import { TRANSACTION_CATEGORIES, vatIncluded, type TransactionForm, type TxKind } from "./transactions";
import type { Translate } from "./useAccountingText";

interface Props {
  tr: Translate;
  editing: boolean;
  form: TransactionForm;
  kind: TxKind;
  onForm: (form: TransactionForm) => void;
  onKind: (kind: TxKind) => void;
  onSave: () => void;
  onClose: () => void;
}

export function TransactionFormModal({ tr, editing, form, kind, onForm, onKind, onSave, onClose }: Props) {
  const set = <K extends keyof TransactionForm>(field: K, value: TransactionForm[K]) => onForm({ ...form, [field]: value });
  const dateError = dateErrorText(form.date, tr);
  const amount = parseAmount(form.amount);

  return (
    <Modal
      open
      onClose={onClose}
      icon="plus"
      title={tr(editing ? "accounting.txm.editTitle" : "accounting.txm.addTitle")}
      closeLabel={tr("common.close", undefined, "Close")}
      foot={<FormFoot tr={tr} saveLabel={tr("accounting.btn.saveTx")} error={dateError} onCancel={onClose} onSave={onSave} />}
    >
      <Segments
        className="fseg kindseg"
        value={kind}
        onChange={onKind}
        options={[
          { value: "in", label: tr("accounting.txm.incomeEntry"), on: "in" },
          { value: "out", label: tr("accounting.txm.expenseEntry"), on: "out" },
        ]}
      />

      <label className="fld">
        <span>{tr("accounting.txm.party")}</span>
        <input value={form.party} placeholder={tr("accounting.txm.partyPlaceholder")} onChange={(e) => set("party", e.target.value)} />
      </label>

      <div className="fcols">
        <DateField tr={tr} value={form.date} error={dateError} onChange={(date) => set("date", date)} />
        <label className="fld">
          <span>{tr("accounting.txm.amount")}</span>
          <input value={form.amount} placeholder="0" inputMode="numeric" onChange={(e) => set("amount", e.target.value)} />
          {/* Separators and signs are dropped, so show what will actually be stored. */}
          {form.amount.trim() !== "" && <span className="amtecho" data-testid="amount-echo">= {formatMoney(amount)}</span>}
        </label>
      </div>

      <div className="fcols">
        <label className="fld">
          <span>{tr("accounting.field.category")}</span>
          <select className="selbox" value={form.category} onChange={(e) => set("category", e.target.value)}>
            {!TRANSACTION_CATEGORIES.includes(form.category) && <option value={form.category}>{form.category}</option>}
            {TRANSACTION_CATEGORIES.map((name) => (
              <option key={name} value={name}>
                {categoryLabel(name, tr)}
              </option>
            ))}
          </select>
        </label>
        <label className="fld">
          <span>{tr("accounting.field.taxRate")}</span>
          <VatRateSelect tr={tr} value={form.taxRate} onChange={(rate) => set("taxRate", rate)} />
        </label>
      </div>

      <div className="vatline" title={tr("accounting.vat.inclNote")}>
        <span>
          <b>{tr("accounting.vat.incl")}</b> <span className="muted">{tr("accounting.txm.vatAuto")}</span>
        </span>
        <b data-testid="vat-included">{formatMoney(vatIncluded({ amount, taxRate: form.taxRate }))}</b>
      </div>

      <div className="fld">
        <span>{tr("accounting.field.status")}</span>
        <Segments
          value={form.status}
          onChange={(status) => set("status", status)}
          options={[
            { value: "ok", label: tr("accounting.status.categorized") },
            { value: "wait", label: tr("accounting.status.pending") },
          ]}
        />
      </div>

      <label className="fld">
        <span>{tr("accounting.txm.notes")}</span>
        <input value={form.note} placeholder={tr("accounting.txm.notesPlaceholder")} onChange={(e) => set("note", e.target.value)} />
      </label>
    </Modal>
  );
}
