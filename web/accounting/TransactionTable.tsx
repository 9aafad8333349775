import { isValidDate } from "./dates";
import { Icon } from "./icons";
import { formatSignedMoney } from "./numbers";
import { EmptyRow, RowButton } from "./tableParts";
import type { Transaction } from "./transactions";
import type { Translate } from "./useAccountingText";

interface Props {
  tr: Translate;
  rows: Transaction[];
  onEdit: (tx: Transaction) => void;
  onDelete: (id: string) => void;
}

function DateCell({ tx, tr }: { tx: Transaction; tr: Translate }) {
  if (isValidDate(tx.date)) return <td>{tx.date}</td>;
  const shown = String(tx.date ?? "").trim();
  return (
    <td>
      <span className="dtbad" title={tr("accounting.date.cellHint")}>
        <Icon name="warn" /> {shown || tr("accounting.date.none")}
      </span>
    </td>
  );
}

export function TransactionTable({ tr, rows, onEdit, onDelete }: Props) {
  return (
    <div className="txscroll">
      <table className="txtable">
        <thead>
          <tr>
            <th>{tr("accounting.col.date")}</th>
            <th>{tr("accounting.col.party")}</th>
            <th>{tr("accounting.col.type")}</th>
            <th className="r">{tr("accounting.col.amount")}</th>
            <th>{tr("accounting.col.status")}</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {rows.length === 0 && <EmptyRow columns={6} text={tr("accounting.tx.emptyFilter")} />}
          {rows.map((tx) => (
            <tr key={tx.id} className={tx.hl ? "hl" : undefined}>
              <DateCell tx={tx} tr={tr} />
              <td>{tx.party}</td>
              <td>
                <span className={`typ ${tx.kind === "in" ? "in" : "out"}`}>
                  {tr(tx.kind === "in" ? "accounting.type.income" : "accounting.type.expense")}
                </span>
              </td>
              <td className={`r amt ${tx.kind === "in" ? "pos" : "neg"}`}>{formatSignedMoney(tx.kind, tx.amount)}</td>
              <td>
                {tx.status === "wait" ? (
                  <span className="badge wait">
                    <Icon name="clock" /> {tr("accounting.status.pending")}
                  </span>
                ) : (
                  <span className="badge ok">
                    <Icon name="check" /> {tr("accounting.status.categorized")}
                  </span>
                )}
              </td>
              <td className="rowbtns">
                <RowButton icon="edit" label={tr("accounting.action.edit")} onClick={() => onEdit(tx)} />
                <RowButton icon="trash" label={tr("accounting.action.delete")} danger onClick={() => onDelete(tx.id)} />
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
