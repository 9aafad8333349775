import { todayText } from "./dates";
import { computeKpis } from "./figures";
import { emptyTableRow, htmlPage, PAGE_FOOT } from "./htmlPage";
import { formatMoney, formatPercent, formatSignedMoney, NUMBER_FORMAT } from "./numbers";
import { csvRow, csvText, escapeHtml } from "./output";
import type { Transaction } from "./transactions";

const typeWord = (tx: Transaction) => (tx.kind === "in" ? "Income" : "Expense");
const statusWord = (tx: Transaction) => (tx.status === "wait" ? "Pending" : "Categorized");

export function transactionsCsv(txs: Transaction[]): string {
  const lines = [csvRow(["Date", "Party", "Type", "Category", "Amount", "VAT%", "Status"])];
  for (const tx of txs) {
    lines.push(csvRow([tx.date, tx.party, typeWord(tx), tx.category, tx.amount, tx.taxRate, statusWord(tx)]));
  }
  return csvText(lines);
}

const REPORT_STYLE = `.doc{max-width:860px}
.kpis{display:grid;grid-template-columns:repeat(4,1fr);gap:12px;margin-bottom:22px}
.kpi{border:1px solid #e2e4e8;border-radius:8px;padding:12px 14px}
.kpi .kt{font-size:11px;text-transform:uppercase;letter-spacing:.5px;color:#888;margin-bottom:6px}
.kpi .kv{font-size:17px;font-weight:700}
td{padding:8px 10px}
.pos{color:#128a4c}
.neg{color:#c0392b}`;

function transactionRow(tx: Transaction): string {
  const cells = [
    `<td>${escapeHtml(tx.date)}</td>`,
    `<td>${escapeHtml(tx.party)}</td>`,
    `<td>${typeWord(tx)}</td>`,
    `<td>${escapeHtml(tx.category)}</td>`,
    `<td class="r ${tx.kind === "in" ? "pos" : "neg"}">${escapeHtml(formatSignedMoney(tx.kind, tx.amount))}</td>`,
    `<td class="r">${escapeHtml(tx.taxRate)}%</td>`,
    `<td>${statusWord(tx)}</td>`,
  ];
  return `<tr>${cells.join("")}</tr>`;
}

/** The printed report of the listed transactions; its figures follow the list, not the scope. */
export function transactionsReportHtml(txs: Transaction[]): string {
  const k = computeKpis(txs);
  const kpi = (label: string, value: string) => `<div class="kpi"><div class="kt">${label}</div><div class="kv">${escapeHtml(value)}</div></div>`;
  const rows = txs.length ? txs.map(transactionRow).join("\n") : emptyTableRow(7, "No transactions match the filter");
  const body = `<h1>Transactions report</h1>
<div class="meta">Generated ${todayText()} · ${NUMBER_FORMAT.format(txs.length)} document(s)</div>
<div class="kpis">${kpi("Revenue", formatMoney(k.revenue))}${kpi("Expenses", formatMoney(k.expense))}${kpi("Profit", formatMoney(k.profit))}${kpi("Margin", formatPercent(k.margin))}</div>
<table>
<thead><tr><th>Date</th><th>Party</th><th>Type</th><th>Category</th><th class="r">Amount</th><th class="r">VAT%</th><th>Status</th></tr></thead>
<tbody>
${rows}
</tbody>
</table>
<div class="meta" style="margin-top:14px">Pending: ${NUMBER_FORMAT.format(k.pending)} document(s)</div>
${PAGE_FOOT}`;
  return htmlPage("Transactions report", body, REPORT_STYLE);
}
