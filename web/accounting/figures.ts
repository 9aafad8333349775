import { INVALID_MONTH, monthAbbr, monthKey } from "./dates";
import { formatMillions } from "./numbers";
import type { Transaction } from "./transactions";

export interface AccountingKpis {
  revenue: number;
  expense: number;
  profit: number;
  margin: number;
  inCount: number;
  outCount: number;
  pending: number;
}

export interface MonthBars {
  /** the month key, YYYY-MM */
  key: string;
  /** English label, such as "Aug" or "Aug ’26" */
  m: string;
  /** " ’26" when the months span more than one year, else "" */
  yearSuffix: string;
  rev: number;
  exp: number;
  revV: string;
  expV: string;
}

export interface PartyBalance {
  name: string;
  net: number;
  income: number;
  expense: number;
  count: number;
}

export type Scope = "all" | "month";

export function computeKpis(txs: Transaction[]): AccountingKpis {
  const k = { revenue: 0, expense: 0, profit: 0, margin: 0, inCount: 0, outCount: 0, pending: 0 };
  for (const tx of txs) {
    if (tx.kind === "in") {
      k.revenue += tx.amount;
      k.inCount += 1;
    } else if (tx.kind === "out") {
      k.expense += tx.amount;
      k.outCount += 1;
    }
    if (tx.status === "wait") k.pending += 1;
  }
  k.profit = k.revenue - k.expense;
  k.margin = k.revenue > 0 ? (k.profit / k.revenue) * 100 : 0;
  return k;
}

/** The month filter's month, or else the newest of the months (newest first), or else none. */
export function scopeMonth(monthFilter: string, months: string[]): string | null {
  if (monthFilter !== "all") return monthFilter;
  return months[0] ?? null;
}

export function scopedTransactions(txs: Transaction[], scope: Scope, month: string | null): Transaction[] {
  return scope === "month" && month ? txs.filter((tx) => monthKey(tx.date) === month) : txs;
}

/** Income and expense sums of each month key (readable dates only), by ascending key. */
export function monthlySums(txs: Transaction[]): { key: string; rev: number; exp: number }[] {
  const sums = new Map<string, { key: string; rev: number; exp: number }>();
  for (const tx of txs) {
    const key = monthKey(tx.date);
    if (key === INVALID_MONTH) continue;
    const sum = sums.get(key) ?? { key, rev: 0, exp: 0 };
    if (tx.kind === "in") sum.rev += tx.amount;
    else if (tx.kind === "out") sum.exp += tx.amount;
    sums.set(key, sum);
  }
  return [...sums.values()].sort((a, b) => (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
}

/** The last six months that have transactions, with bar heights in whole percent of the largest. */
export function chartBars(txs: Transaction[]): MonthBars[] {
  const kept = monthlySums(txs).slice(-6);
  const scale = Math.max(1, ...kept.flatMap((s) => [s.rev, s.exp]));
  const years = new Set(kept.map((s) => s.key.slice(0, 4)));
  return kept.map((s) => {
    const yearSuffix = years.size > 1 ? ` \u2019${s.key.slice(2, 4)}` : "";
    return {
      key: s.key,
      m: `${monthAbbr(s.key)}${yearSuffix}`,
      yearSuffix,
      rev: Math.round((s.rev / scale) * 100),
      exp: Math.round((s.exp / scale) * 100),
      revV: formatMillions(s.rev),
      expV: formatMillions(s.exp),
    };
  });
}

/** The four parties with the largest net cash flow either way; ties keep first-seen order. */
export function topParties(txs: Transaction[], limit = 4): PartyBalance[] {
  const parties = new Map<string, PartyBalance>();
  for (const tx of txs) {
    const p = parties.get(tx.party) ?? { name: tx.party, net: 0, income: 0, expense: 0, count: 0 };
    if (tx.kind === "in") {
      p.net += tx.amount;
      p.income += tx.amount;
    } else if (tx.kind === "out") {
      p.net -= tx.amount;
      p.expense += tx.amount;
    }
    p.count += 1;
    parties.set(tx.party, p);
  }
  return [...parties.values()].sort((a, b) => Math.abs(b.net) - Math.abs(a.net)).slice(0, limit);
}

export function partyInitials(name: string): string {
  const words = String(name ?? "")
    .replace(/[^\p{L}\s]/gu, "")
    .trim()
    .split(/\s+/)
    .filter(Boolean);
  const first = (word: string | undefined) => (word ? Array.from(word)[0] : "");
  const initials = (first(words[0]) || "?") + (words.length > 1 ? first(words[words.length - 1]) : "");
  return initials.toUpperCase();
}
