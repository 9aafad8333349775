import { useVirtualRows } from "../foundation/hooks";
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

const COLUMNS = 6;
/** A row with its badge and buttons, as drawn; the drawn rows are measured, this is the first guess. */
const ROW_HEIGHT = 47;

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

interface RowProps {
  tx: Transaction;
  index: number;
  tr: Translate;
  measureRow: (element: Element | null) => void;
  onEdit: (tx: Transaction) => void;
  onDelete: (id: string) => void;
}

function TransactionRow({ tx, index, tr, measureRow, onEdit, onDelete }: RowProps) {
  return (
    <tr ref={measureRow} data-index={index} className={tx.hl ? "hl" : undefined}>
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
  );
}

/** Stands in for the rows not drawn, inside the body, so the columns and the sticky header stay. */
function SpacerRow({ height }: { height: number }) {
  if (height <= 0) return null;
  return (
    <tr className="txpad" aria-hidden="true">
      <td colSpan={COLUMNS} style={{ height }} />
    </tr>
  );
}

/** The listed transactions; only the rows in or near view are drawn, so long ledgers stay quick. */
export function TransactionTable({ tr, rows, onEdit, onDelete }: Props) {
  const { scrollRef, indexes, padTop, padBottom, measureRow } = useVirtualRows<HTMLDivElement>({ count: rows.length, rowHeight: ROW_HEIGHT });
  return (
    <div className="txscroll" ref={scrollRef}>
      <table className="txtable txlist">
        <colgroup>
          <col className="c-date" />
          <col />
          <col className="c-type" />
          <col className="c-amount" />
          <col className="c-status" />
          <col className="c-actions" />
        </colgroup>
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
          {rows.length === 0 && <EmptyRow columns={COLUMNS} text={tr("accounting.tx.emptyFilter")} />}
          <SpacerRow height={padTop} />
          {indexes.map((index) => (
            <TransactionRow key={rows[index].id} tx={rows[index]} index={index} tr={tr} measureRow={measureRow} onEdit={onEdit} onDelete={onDelete} />
          ))}
          <SpacerRow height={padBottom} />
        </tbody>
      </table>
    </div>
  );
}
