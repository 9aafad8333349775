import { lineAmount, type DocType, type InvoiceForm, type InvoiceItem } from "./documents";
import { Icon } from "./icons";
import { DateField, dateErrorText, FormFoot, Segments, VatRateSelect } from "./formParts";
import { docTypeLabel } from "./labels";
import { Modal } from "./Modal";
import { formatMoney, parseAmount } from "./numbers";
import { SumBox } from "./SumBox";
import type { Translate } from "./useAccountingText";

interface Props {
  tr: Translate;
  editing: boolean;
  form: InvoiceForm;
  onForm: (form: InvoiceForm) => void;
  onType: (type: DocType) => void;
  onAddLine: () => void;
  onLine: (id: string, patch: Partial<InvoiceItem>) => void;
  onRemoveLine: (id: string) => void;
  onSave: () => void;
  onClose: () => void;
}

const numberText = (value: number) => (value === 0 ? "" : String(value));

export function DocumentFormModal({ tr, editing, form, onForm, onType, onAddLine, onLine, onRemoveLine, onSave, onClose }: Props) {
  const set = <K extends keyof InvoiceForm>(field: K, value: InvoiceForm[K]) => onForm({ ...form, [field]: value });
  const dateError = dateErrorText(form.date, tr);
  const title = !editing
    ? tr("accounting.inv.create")
    : tr(form.type === "quote" ? "accounting.inv.editQuote" : "accounting.inv.editInvoice");

  return (
    <Modal
      open
      onClose={onClose}
      size="inv"
      icon="doc"
      title={title}
      closeLabel={tr("common.close", undefined, "Close")}
      foot={<FormFoot tr={tr} saveLabel={tr("accounting.btn.save")} error={dateError} onCancel={onClose} onSave={onSave} />}
    >
      <Segments
        className="fseg kindseg"
        value={form.type}
        onChange={onType}
        options={(["invoice", "quote"] as const).map((type) => ({ value: type, label: docTypeLabel(type, tr) }))}
      />

      <div className="fcols">
        <label className="fld">
          <span>{tr("accounting.invf.code")}</span>
          <input value={form.code} placeholder={tr("accounting.invf.codePlaceholder")} onChange={(e) => set("code", e.target.value)} />
        </label>
        <DateField tr={tr} value={form.date} error={dateError} onChange={(date) => set("date", date)} />
      </div>

      <label className="fld">
        <span>{tr("accounting.field.customer")}</span>
        <input value={form.customer} placeholder={tr("accounting.invf.customerPlaceholder")} onChange={(e) => set("customer", e.target.value)} />
      </label>
      <label className="fld">
        <span>{tr("accounting.invf.customerInfo")}</span>
        <textarea
          rows={2}
          value={form.customerInfo}
          placeholder={tr("accounting.invf.customerInfoPlaceholder")}
          onChange={(e) => set("customerInfo", e.target.value)}
        />
      </label>

      <div className="fld">
        <div className="lineshead">
          <span>{tr("accounting.invf.lineItems")}</span>
          <button type="button" className="linkbtn" onClick={onAddLine}>
            <Icon name="plus" /> {tr("accounting.invf.addRow")}
          </button>
        </div>
        <div className="lrow lhead">
          <span>{tr("accounting.invf.desc")}</span>
          <span>{tr("accounting.invf.qty")}</span>
          <span>{tr("accounting.invf.unitPrice")}</span>
          <span className="lamt">{tr("accounting.invf.amount")}</span>
          <span />
        </div>
        {form.items.map((item, i) => (
          <div className="lrow" key={item.id}>
            <input
              aria-label={`${tr("accounting.invf.desc")} ${i + 1}`}
              value={item.desc}
              placeholder={tr("accounting.invf.descPlaceholder")}
              onChange={(e) => onLine(item.id, { desc: e.target.value })}
            />
            <input
              aria-label={`${tr("accounting.invf.qty")} ${i + 1}`}
              value={numberText(item.qty)}
              placeholder="0"
              inputMode="numeric"
              onChange={(e) => onLine(item.id, { qty: parseAmount(e.target.value) })}
            />
            <input
              aria-label={`${tr("accounting.invf.unitPrice")} ${i + 1}`}
              value={numberText(item.price)}
              placeholder="0"
              inputMode="numeric"
              onChange={(e) => onLine(item.id, { price: parseAmount(e.target.value) })}
            />
            <span className="lamt">{formatMoney(lineAmount(item))}</span>
            <button
              type="button"
              className="rowbtn del"
              title={tr("accounting.invf.removeRow")}
              aria-label={tr("accounting.invf.removeRow")}
              disabled={form.items.length === 1}
              onClick={() => onRemoveLine(item.id)}
            >
              <Icon name="close" />
            </button>
          </div>
        ))}
      </div>

      <div className="fcols">
        <label className="fld">
          <span>{tr("accounting.invf.vatRate")}</span>
          <VatRateSelect tr={tr} value={form.vatRate} onChange={(rate) => set("vatRate", rate)} />
        </label>
        <label className="fld">
          <span>{tr("accounting.invf.notes")}</span>
          <input value={form.note} placeholder={tr("accounting.invf.notesPlaceholder")} onChange={(e) => set("note", e.target.value)} />
        </label>
      </div>

      <SumBox doc={form} tr={tr} />
    </Modal>
  );
}
