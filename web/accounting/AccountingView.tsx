import { useEffect, useMemo, useState } from "react";
import { SampleDataBanner } from "../foundation/components";
import { useCollection } from "../foundation/hooks";
import "./accounting.css";
import { AiPanel } from "./AiPanel";
import { buildAnalysisContext } from "./analysis";
import { INVALID_MONTH } from "./dates";
import { documentFileName, invoiceCsv, invoiceHtml } from "./documentOutput";
import type { Invoice } from "./documents";
import { Icon, type IconName } from "./icons";
import { InvoicesTab } from "./InvoicesTab";
import { printDocument, printHtml } from "./print";
import { transactionsCsv, transactionsReportHtml } from "./reportOutput";
import { SAMPLE_TRANSACTIONS } from "./sampleTransactions";
import { listTransactions, unreadableCount, type Transaction } from "./transactions";
import { TransactionsTab } from "./TransactionsTab";
import { useAccountingText } from "./useAccountingText";
import { useAnalysis } from "./useAnalysis";
import { useDocumentEditor } from "./useDocumentEditor";
import { useExportNotice } from "./useExportNotice";
import { useTransactionEditor } from "./useTransactionEditor";
import { useViewPrefs, type AccountingTab } from "./useViewPrefs";

const NO_DOCUMENTS: Invoice[] = [];
const TABS: [AccountingTab, IconName, string][] = [
  ["tx", "list", "accounting.tab.transactions"],
  ["inv", "doc", "accounting.tab.invoices"],
];

/** Income and expenses with VAT, invoices and quotes, their figures and the AI assessment. */
export function AccountingView() {
  const { tr } = useAccountingText();
  const txs = useCollection<Transaction>("accounting.tx", SAMPLE_TRANSACTIONS);
  const docs = useCollection<Invoice>("accounting.invoices", NO_DOCUMENTS);
  const { prefs, loaded, set: setPref } = useViewPrefs();
  const [txSearch, setTxSearch] = useState("");
  const [docSearch, setDocSearch] = useState("");
  const { notice, saveFile } = useExportNotice(tr);

  const all = txs.items;
  const listed = useMemo(
    () => listTransactions(all, prefs.monthFilter, txSearch, prefs.filter),
    [all, prefs.monthFilter, txSearch, prefs.filter],
  );
  const context = useMemo(() => buildAnalysisContext(all), [all]);
  const analysis = useAnalysis(context, tr);

  // "Invalid date" has nothing left to show once every date reads again.
  const noUnreadable = useMemo(() => unreadableCount(all) === 0, [all]);
  useEffect(() => {
    if (loaded && !txs.loading && prefs.monthFilter === INVALID_MONTH && noUnreadable) setPref("monthFilter", "all");
  }, [loaded, txs.loading, prefs.monthFilter, noUnreadable, setPref]);

  const outputs = {
    exportDocument: (doc: Invoice, format: "html" | "csv") =>
      void saveFile(format === "html" ? invoiceHtml(doc) : invoiceCsv(doc), documentFileName(doc, format)),
    printDocument,
  };
  const txEditor = useTransactionEditor(txs, tr);
  const docEditor = useDocumentEditor(docs, outputs, tr);
  const hasSamples = useMemo(() => all.some((tx) => tx.sample === true), [all]);

  return (
    <>
      <div className="view acct-view">
        <div className="modwrap">
          <div className="modhead">
            <span className="acct-icon">
              <Icon name="ledger" />
            </span>
            <div>
              {tr("accounting.title")}
              <div className="sub">{tr("accounting.subtitle")}</div>
            </div>
          </div>
          <div className="acct-scroll">
            {hasSamples && <SampleDataBanner onClear={() => txs.replaceAll(all.filter((tx) => tx.sample !== true))} />}
            <div className="acttabs" role="tablist">
              {TABS.map(([tab, icon, key]) => (
                <button key={tab} type="button" role="tab" aria-selected={prefs.tab === tab} className={`atab${prefs.tab === tab ? " on" : ""}`} onClick={() => setPref("tab", tab)}>
                  <Icon name={icon} /> {tr(key)}
                </button>
              ))}
            </div>
            {prefs.tab === "tx" ? (
              <TransactionsTab
                tr={tr}
                all={all}
                listed={listed}
                prefs={prefs}
                setPref={setPref}
                search={txSearch}
                onSearch={setTxSearch}
                notice={notice}
                onAdd={txEditor.openNew}
                onEdit={txEditor.openEdit}
                onDelete={txEditor.askDelete}
                onExportCsv={() => void saveFile(transactionsCsv(listed), "transactions.csv")}
                onPrint={() => printHtml(transactionsReportHtml(listed))}
                aiPanel={<AiPanel tr={tr} count={all.length} {...analysis} onRun={() => void analysis.runAnalysis()} />}
              />
            ) : (
              <InvoicesTab
                tr={tr}
                docs={docs.items}
                search={docSearch}
                onSearch={setDocSearch}
                notice={notice}
                onCreate={docEditor.openNew}
                onView={docEditor.view}
                onEdit={docEditor.openEdit}
                onExport={outputs.exportDocument}
                onPrint={printDocument}
                onDelete={docEditor.askDelete}
              />
            )}
          </div>
        </div>
      </div>
      {txEditor.modals}
      {docEditor.modals}
    </>
  );
}
