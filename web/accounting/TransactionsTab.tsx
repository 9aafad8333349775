import { useMemo, type ReactNode } from "react";
import { INVALID_MONTH } from "./dates";
import { ExportNotice } from "./ExportNotice";
import { Segments } from "./formParts";
import { chartBars, computeKpis, scopedTransactions, scopeMonth, topParties } from "./figures";
import { Icon } from "./icons";
import { KpiCards } from "./KpiCards";
import { cardMonthText, monthLabel, monthOptionLabel } from "./labels";
import { ReportSection } from "./ReportSection";
import { TransactionTable } from "./TransactionTable";
import { monthKeys, unreadableCount, vatSummary, type KindFilter, type Transaction } from "./transactions";
import type { Translate } from "./useAccountingText";
import type { AccountingViewPrefs } from "./useViewPrefs";
import { formatCount } from "./numbers";

interface Props {
  tr: Translate;
  all: Transaction[];
  listed: Transaction[];
  prefs: AccountingViewPrefs;
  setPref: <K extends keyof AccountingViewPrefs>(field: K, value: AccountingViewPrefs[K]) => void;
  search: string;
  onSearch: (text: string) => void;
  notice: string | null;
  onAdd: () => void;
  onEdit: (tx: Transaction) => void;
  onDelete: (id: string) => void;
  onExportCsv: () => void;
  onPrint: () => void;
  aiPanel: ReactNode;
}

const KIND_FILTERS: [KindFilter, string][] = [
  ["all", "accounting.filter.all"],
  ["in", "accounting.filter.income"],
  ["out", "accounting.filter.expense"],
];

export function TransactionsTab(props: Props) {
  const { tr, all, listed, prefs, setPref, search, onSearch, notice } = props;
  // Typing a search renders this again; what depends on the records only is worked out per change of them.
  const whole = useMemo(() => ({ months: monthKeys(all), unreadable: unreadableCount(all), parties: topParties(all) }), [all]);
  const month = scopeMonth(prefs.monthFilter, whole.months);
  const scopeOn = prefs.scope === "month" && month !== null;

  const figures = useMemo(() => {
    const scoped = scopedTransactions(all, prefs.scope, month);
    return {
      ...whole,
      scoped,
      kpis: computeKpis(scoped),
      bars: chartBars(scoped),
      vat: vatSummary(scoped),
      unreadableScoped: unreadableCount(scoped),
    };
  }, [all, whole, prefs.scope, month]);

  // A stored month that no longer has transactions stays chosen (listing nothing) and must show
  // as chosen, so that "All months" can be picked again.
  const staleMonth = prefs.monthFilter !== "all" && prefs.monthFilter !== INVALID_MONTH && !figures.months.includes(prefs.monthFilter);
  const exportCsvLabel = tr("accounting.btn.exportExcel");
  return (
    <>
      <div className="kpiscope" title={tr("accounting.scope.hint")}>
        <Segments
          value={prefs.scope}
          onChange={(scope) => setPref("scope", scope)}
          options={[
            { value: "all", label: tr("accounting.scope.allTime") },
            { value: "month", label: `${tr("accounting.scope.thisMonth")}${scopeOn && month ? ` · ${monthLabel(month, tr)}` : ""}` },
          ]}
        />
      </div>
      <KpiCards tr={tr} kpis={figures.kpis} scopedCount={figures.scoped.length} />

      <div className="acttoolbar">
        <button type="button" className="tbtn primary" onClick={props.onAdd}>
          <Icon name="plus" /> {tr("accounting.btn.addTransaction")}
        </button>
        <label className="tsearch">
          <Icon name="search" />
          <input value={search} placeholder={tr("accounting.search.txPlaceholder")} onChange={(e) => onSearch(e.target.value)} />
        </label>
        <Segments value={prefs.filter} onChange={(filter) => setPref("filter", filter)} options={KIND_FILTERS.map(([value, key]) => ({ value, label: tr(key) }))} />
        <select className="selbox" aria-label={tr("accounting.filter.month")} value={prefs.monthFilter} onChange={(e) => setPref("monthFilter", e.target.value)}>
          <option value="all">{tr("accounting.filter.allMonths")}</option>
          {staleMonth && <option value={prefs.monthFilter}>{monthOptionLabel(prefs.monthFilter, tr)}</option>}
          {figures.months.map((key) => (
            <option key={key} value={key}>
              {monthOptionLabel(key, tr)}
            </option>
          ))}
          {figures.unreadable > 0 && (
            <option value={INVALID_MONTH}>
              {tr("accounting.filter.invalidDate")} ({formatCount(figures.unreadable)})
            </option>
          )}
        </select>
        <span className="spacer" />
        <button type="button" className="tbtn" onClick={props.onExportCsv}>
          <Icon name="download" /> {tr("accounting.btn.excel")}
        </button>
        <button type="button" className="tbtn" onClick={props.onPrint}>
          <Icon name="printer" /> {tr("accounting.btn.pdf")}
        </button>
      </div>

      <ExportNotice notice={notice} />
      {figures.unreadable > 0 && (
        <div className="dtwarn" role="note">
          <Icon name="warn" />
          <span>
            <b>{tr("accounting.date.warnTitle", { n: formatCount(figures.unreadable) })}</b> {tr("accounting.date.warnBody")}
          </span>
          <button type="button" className="tbtn" onClick={() => setPref("monthFilter", INVALID_MONTH)}>
            {tr("accounting.date.warnShow")}
          </button>
        </div>
      )}

      <div className="acct-main">
        <section className="txcard">
          <div className="txhead">
            <b>{tr("accounting.tx.cardTitle")}</b>
            <span className="muted txcount">
              {formatCount(listed.length)} {tr("accounting.tx.documents")}
              {prefs.monthFilter !== "all" && ` · ${cardMonthText(prefs.monthFilter, tr)}`}
            </span>
            <span className="spacer" />
            <button type="button" className="tbtn" onClick={props.onExportCsv}>
              <Icon name="download" /> {exportCsvLabel}
            </button>
          </div>
          <TransactionTable tr={tr} rows={listed} onEdit={props.onEdit} onDelete={props.onDelete} />
        </section>
        {props.aiPanel}
      </div>

      <ReportSection
        tr={tr}
        bars={figures.bars}
        unreadable={figures.unreadableScoped}
        vat={figures.vat}
        scopeLabel={scopeOn && month ? monthLabel(month, tr) : null}
        parties={figures.parties}
      />
    </>
  );
}
