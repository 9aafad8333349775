import { documentTotals, listDocuments, type Invoice } from "./documents";
import { ExportNotice } from "./ExportNotice";
import { Icon, type IconName } from "./icons";
import { docTypeLabel } from "./labels";
import { formatCount, formatMoney } from "./numbers";
import { EmptyRow, RowButton } from "./tableParts";
import type { Translate } from "./useAccountingText";

interface Props {
  tr: Translate;
  docs: Invoice[];
  search: string;
  onSearch: (text: string) => void;
  notice: string | null;
  onCreate: () => void;
  onView: (id: string) => void;
  onEdit: (doc: Invoice) => void;
  onExport: (doc: Invoice, format: "html" | "csv") => void;
  onPrint: (doc: Invoice) => void;
  onDelete: (id: string) => void;
}

export function InvoicesTab({ tr, docs, search, onSearch, notice, onCreate, onView, onEdit, onExport, onPrint, onDelete }: Props) {
  const listed = listDocuments(docs, search);
  const actions: [IconName, string, (doc: Invoice) => void, boolean?][] = [
    ["eye", "accounting.action.view", (doc) => onView(doc.id)],
    ["edit", "accounting.action.edit", onEdit],
    ["doc", "accounting.btn.exportHtml", (doc) => onExport(doc, "html")],
    ["download", "accounting.btn.exportCsv", (doc) => onExport(doc, "csv")],
    ["printer", "accounting.btn.print", onPrint],
    ["trash", "accounting.action.delete", (doc) => onDelete(doc.id), true],
  ];

  return (
    <>
      <div className="acttoolbar">
        <button type="button" className="tbtn primary" onClick={onCreate}>
          <Icon name="plus" /> {tr("accounting.inv.create")}
        </button>
        <label className="tsearch">
          <Icon name="search" />
          <input value={search} placeholder={tr("accounting.inv.searchPlaceholder")} onChange={(e) => onSearch(e.target.value)} />
        </label>
        <span className="spacer" />
        <span className="muted">
          {formatCount(docs.length)} {tr("accounting.inv.savedDocuments")}
        </span>
      </div>
      <ExportNotice notice={notice} />

      <section className="txcard">
        <div className="txhead">
          <b>{tr("accounting.inv.savedTitle")}</b>
          <span className="muted txcount">
            {formatCount(listed.length)} {tr("accounting.tx.documents")}
          </span>
        </div>
        <div className="txscroll">
          <table className="txtable">
            <thead>
              <tr>
                <th>{tr("accounting.col.code")}</th>
                <th>{tr("accounting.col.type")}</th>
                <th>{tr("accounting.field.customer")}</th>
                <th>{tr("accounting.col.date")}</th>
                <th className="r">{tr("accounting.col.total")}</th>
                <th />
              </tr>
            </thead>
            <tbody>
              {listed.length === 0 && <EmptyRow columns={6} text={tr("accounting.inv.empty")} />}
              {listed.map((doc) => (
                <tr key={doc.id}>
                  <td>
                    <b>{doc.code}</b>
                  </td>
                  <td>
                    <span className={`typ ${doc.type === "quote" ? "out" : "in"}`}>{docTypeLabel(doc.type, tr)}</span>
                  </td>
                  <td>{doc.customer || "—"}</td>
                  <td>{doc.date}</td>
                  <td className="r amt pos">{formatMoney(documentTotals(doc).total)}</td>
                  <td className="rowbtns">
                    {actions.map(([icon, key, act, danger]) => (
                      <RowButton key={key} icon={icon} label={tr(key)} danger={danger} onClick={() => act(doc)} />
                    ))}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </section>
    </>
  );
}
