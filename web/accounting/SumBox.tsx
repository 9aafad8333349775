import { documentTotals, type InvoiceForm } from "./documents";
import { formatMoney } from "./numbers";
import type { Translate } from "./useAccountingText";

/** Subtotal, the VAT added on top and the total of a document or its form. */
export function SumBox({ doc, tr }: { doc: Pick<InvoiceForm, "items" | "vatRate">; tr: Translate }) {
  const { subtotal, vat, total } = documentTotals(doc);
  return (
    <div className="sumbox">
      <div className="sumrow">
        <span>{tr("accounting.invf.subtotal")}</span>
        <b>{formatMoney(subtotal)}</b>
      </div>
      <div className="sumrow" title={tr("accounting.vat.addedNote")}>
        <span>
          {tr("accounting.vat.added")} ({doc.vatRate}%)
        </span>
        <b>{formatMoney(vat)}</b>
      </div>
      <div className="sumrow grand">
        <span>{tr("accounting.invf.total")}</span>
        <b>{formatMoney(total)}</b>
      </div>
    </div>
  );
}
