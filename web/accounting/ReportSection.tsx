import { partyInitials, type MonthBars, type PartyBalance } from "./figures";
import { Icon } from "./icons";
import { monthShort } from "./labels";
import { formatCount, formatMoney, formatSignedMoney } from "./numbers";
import type { VatSummary } from "./transactions";
import type { Translate } from "./useAccountingText";

interface Props {
  tr: Translate;
  bars: MonthBars[];
  /** transactions of the scoped set whose date cannot be read */
  unreadable: number;
  vat: VatSummary;
  /** the scope month's label while the scope is in force, else null */
  scopeLabel: string | null;
  parties: PartyBalance[];
}

function Chart({ tr, bars, unreadable }: Pick<Props, "tr" | "bars" | "unreadable">) {
  if (bars.length === 0) {
    return (
      <div className="chartcard">
        <div className="chartempty">{tr(unreadable > 0 ? "accounting.report.emptyInvalid" : "accounting.report.empty")}</div>
      </div>
    );
  }
  return (
    <div className="chartcard">
      <div className="chart">
        {bars.map((bar) => (
          <div className="mgroup" key={bar.key}>
            <div className="bars">
              <div className="bar rev" style={{ height: `${bar.rev}%` }} data-v={bar.revV} />
              <div className="bar exp" style={{ height: `${bar.exp}%` }} data-v={bar.expV} />
            </div>
            <div className="mlabel">
              {monthShort(bar.key, tr)}
              {bar.yearSuffix}
            </div>
          </div>
        ))}
      </div>
      {unreadable > 0 && (
        <div className="chartnote">
          <Icon name="info" /> {tr("accounting.report.excluded", { n: formatCount(unreadable) })}
        </div>
      )}
    </div>
  );
}

export function ReportSection({ tr, bars, unreadable, vat, scopeLabel, parties }: Props) {
  return (
    <>
      <div className="rephead">
        <Icon name="chart" />
        <b>{tr("accounting.report.title")}</b>
        <span className="muted">
          {bars.length <= 1 ? tr("accounting.report.monthly") : tr("accounting.report.lastMonths", { n: bars.length })}
        </span>
        <span className="legend">
          <span className="sw rev" /> {tr("accounting.legend.revenue")}
          <span className="sw exp" /> {tr("accounting.legend.expenses")}
        </span>
      </div>
      <Chart tr={tr} bars={bars} unreadable={unreadable} />

      <div className="sumgrid">
        <div className="sumcard" title={tr("accounting.vat.inclHint")}>
          <div className="sumtitle">
            <b>{tr("accounting.vat.title")}</b>{" "}
            <span className="muted">
              {scopeLabel ?? tr("accounting.vat.allDocs")} ·{" "}
              <span title={tr("accounting.vat.inclNote")}>{tr("accounting.vat.incl")}</span>
            </span>
          </div>
          <div className="vatrow">
            <span>
              <Icon name="up" /> {tr("accounting.vat.output")}
            </span>
            <b className="pos" data-testid="vat-output">{formatMoney(vat.out)}</b>
          </div>
          <div className="vatrow">
            <span>
              <Icon name="down" /> {tr("accounting.vat.input")}
            </span>
            <b className="neg" data-testid="vat-input">{formatMoney(vat.inp)}</b>
          </div>
          <div className="vatrow total">
            <span>{tr("accounting.vat.payable")}</span>
            <b className="warn" data-testid="vat-payable">{formatMoney(vat.due)}</b>
          </div>
        </div>

        <div className="sumcard">
          <div className="sumtitle">
            <b>{tr("accounting.parties.title")}</b> <span className="muted">{tr("accounting.parties.balances")}</span>
          </div>
          {parties.length === 0 && <div className="muted">{tr("accounting.parties.empty")}</div>}
          {parties.map((p) => {
            const customer = p.net >= 0;
            return (
              <div className="party" key={p.name} data-testid="party">
                <span className="pav">{partyInitials(p.name)}</span>
                <div className="pmain">
                  <div className="pname">{p.name}</div>
                  <div className="psub" title={tr("accounting.parties.netHint")}>
                    <span className={`pill ${customer ? "kh" : "ncc"}`}>
                      {tr(customer ? "accounting.parties.customer" : "accounting.parties.supplier")}
                    </span>{" "}
                    {tr(customer ? "accounting.parties.netIn" : "accounting.parties.netOut")} · {formatCount(p.count)} {tr("accounting.tx.documents")}
                  </div>
                </div>
                <b className={customer ? "pos" : "neg"}>{formatSignedMoney(customer ? "in" : "out", Math.abs(p.net))}</b>
              </div>
            );
          })}
        </div>
      </div>
    </>
  );
}
