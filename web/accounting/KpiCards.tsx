import type { AccountingKpis } from "./figures";
import { Icon } from "./icons";
import { formatCount, formatDong, formatPercent } from "./numbers";
import type { Translate } from "./useAccountingText";

interface Props {
  tr: Translate;
  kpis: AccountingKpis;
  scopedCount: number;
}

export function KpiCards({ tr, kpis, scopedCount }: Props) {
  const loss = kpis.profit < 0;
  return (
    <div className="kpis">
      <div className="kpi">
        <div className="kt">{tr("accounting.kpi.revenue")}</div>
        <div className="kv accent">
          {formatDong(kpis.revenue)} <span className="unit">₫</span>
        </div>
        <div className="ks up">
          <Icon name="up" /> {formatCount(kpis.inCount)} {tr("accounting.kpi.incomeEntries")}
        </div>
      </div>
      <div className="kpi">
        <div className="kt">{tr("accounting.kpi.expenses")}</div>
        <div className="kv">
          {formatDong(kpis.expense)} <span className="unit">₫</span>
        </div>
        <div className="ks down">
          <Icon name="down" /> {formatCount(kpis.outCount)} {tr("accounting.kpi.expenseEntries")}
        </div>
      </div>
      <div className="kpi">
        <div className="kt">{tr("accounting.kpi.profit")}</div>
        <div className={`kv ${loss ? "loss" : "accent"}`} data-testid="kpi-profit">
          {formatDong(kpis.profit)} <span className="unit">₫</span>
        </div>
        <div className="ks muted">
          {tr(loss ? "accounting.kpi.lossWord" : "accounting.kpi.profitWord")} {tr("accounting.kpi.margin")} {formatPercent(kpis.margin)}
        </div>
      </div>
      <div className="kpi">
        <div className="kt">{tr("accounting.kpi.pendingReview")}</div>
        <div className="kv warn">
          {formatCount(kpis.pending)} <span className="unit">{tr("accounting.kpi.documents")}</span>
        </div>
        <div className="ks muted">
          {formatCount(kpis.pending)} {tr("accounting.kpi.awaitingCategorization")} · {formatCount(scopedCount)} {tr("accounting.kpi.totalDocuments")}
        </div>
      </div>
    </div>
  );
}
