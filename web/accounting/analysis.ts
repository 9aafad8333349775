import { monthNumberText } from "./dates";
import { computeKpis, monthlySums } from "./figures";
import { formatDong, formatPercent } from "./numbers";
import { unreadableCount, vatSummary, type Transaction } from "./transactions";

/** The stored answer is cut to this many characters. */
export const ANALYSIS_MAX_CHARS = 16 * 1024;

export interface SavedAnalysis {
  text: string;
  model: string;
  cost: string;
  ts: number;
}

/** Expense sums by stored category name, largest first; ties keep first-seen order. */
function expenseCategories(txs: Transaction[]): [string, number][] {
  const sums = new Map<string, number>();
  for (const tx of txs) if (tx.kind === "out") sums.set(tx.category, (sums.get(tx.category) ?? 0) + tx.amount);
  return [...sums.entries()].sort((a, b) => b[1] - a[1]);
}

/** The figures the AI is given instead of the records; English in both languages. */
export function buildAnalysisContext(txs: Transaction[]): string {
  const k = computeKpis(txs);
  const categories = expenseCategories(txs).slice(0, 5);
  const unreadable = unreadableCount(txs);
  const lines = [
    "Financial overview (currency: VND):",
    `- Total income: ${formatDong(k.revenue)}`,
    `- Total expenses: ${formatDong(k.expense)}`,
    `- Profit: ${formatDong(k.profit)} (margin ${formatPercent(k.margin)})`,
    `- Number of documents: ${txs.length} (income ${k.inCount} / expense ${k.outCount})`,
    `- Documents pending: ${k.pending}`,
    `- VAT payable (estimated): ${formatDong(vatSummary(txs).due)}`,
    "",
    "Expenses by category (high → low):",
    ...(categories.length
      ? categories.map(([name, sum], i) => `${i + 1}. ${name}: ${formatDong(sum)}`)
      : ["- (no expenses yet)"]),
    "",
    "Cash flow by month (old → new):",
    ...monthlySums(txs).map(
      (s) => `- ${monthNumberText(s.key)}: income ${formatDong(s.rev)}, expense ${formatDong(s.exp)}`,
    ),
  ];
  if (unreadable > 0) {
    lines.push(
      `- Note: ${unreadable} transaction(s) have an unrecognized date and are counted in the totals above but in no month.`,
    );
  }
  return lines.join("\n");
}
