import { lineAmount, type Invoice } from "./documents";
import { docTypeLabel } from "./labels";
import { Modal } from "./Modal";
import { formatMoney, NUMBER_FORMAT } from "./numbers";
import { SumBox } from "./SumBox";
import type { Translate } from "./useAccountingText";

interface Props {
  tr: Translate;
  doc: Invoice | undefined;
  onClose: () => void;
  onExport: (doc: Invoice, format: "html" | "csv") => void;
  onPrint: (doc: Invoice) => void;
  onEdit: (doc: Invoice) => void;
}

export function DocumentPreviewModal({ tr, doc, onClose, onExport, onPrint, onEdit }: Props) {
  if (!doc) return null;
  return (
    <Modal
      open
      onClose={onClose}
      size="inv"
      icon="eye"
      title={`${docTypeLabel(doc.type, tr)} · ${doc.code}`}
      closeLabel={tr("common.close", undefined, "Close")}
      foot={
        <>
          <button type="button" className="tbtn" onClick={() => onExport(doc, "html")}>
            {tr("accounting.btn.exportHtml")}
          </button>
          <button type="button" className="tbtn" onClick={() => onExport(doc, "csv")}>
            {tr("accounting.btn.exportCsv")}
          </button>
          <button type="button" className="tbtn" onClick={() => onPrint(doc)}>
            {tr("accounting.btn.print")}
          </button>
          <button type="button" className="tbtn primary" onClick={() => onEdit(doc)}>
            {tr("accounting.btn.edit")}
          </button>
        </>
      }
    >
      <div className="fcols pvmeta">
        <div>
          <small>{tr("accounting.field.date")}</small>
          <div>{doc.date}</div>
        </div>
        <div>
          <small>{tr("accounting.field.customer")}</small>
          <div>
            <b>{doc.customer || "—"}</b>
          </div>
        </div>
      </div>
      {doc.customerInfo && <div className="pvinfo">{doc.customerInfo}</div>}
      <table className="txtable pvtable">
        <thead>
          <tr>
            <th>{tr("accounting.invf.desc")}</th>
            <th className="r">{tr("accounting.invf.qty")}</th>
            <th className="r">{tr("accounting.invf.unitPrice")}</th>
            <th className="r">{tr("accounting.invf.amount")}</th>
          </tr>
        </thead>
        <tbody>
          {doc.items.map((item) => (
            <tr key={item.id}>
              <td>{item.desc || "—"}</td>
              <td className="r">{NUMBER_FORMAT.format(item.qty)}</td>
              <td className="r">{formatMoney(item.price)}</td>
              <td className="r pos">{formatMoney(lineAmount(item))}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <SumBox doc={doc} tr={tr} />
      {doc.note && (
        <p className="pvnote">
          <b>{tr("accounting.invf.notesColon")}</b> {doc.note}
        </p>
      )}
    </Modal>
  );
}
