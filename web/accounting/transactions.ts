import { INVALID_MONTH, monthKey, todayText } from "./dates";
import { parseAmount } from "./numbers";

export type TxKind = "in" | "out";
export type TxStatus = "ok" | "wait";

export interface Transaction {
  id: string;
  date: string;
  party: string;
  kind: TxKind;
  amount: number;
  category: string;
  taxRate: number;
  status: TxStatus;
  note?: string;
  hl?: boolean;
  sample?: boolean;
}

export interface TransactionForm {
  party: string;
  date: string;
  amount: string;
  category: string;
  taxRate: number;
  note: string;
  status: TxStatus;
}

export interface TransactionDraft {
  form: TransactionForm;
  txType: TxKind;
}

export interface VatRateOption {
  label: string;
  value: number;
}

export interface VatSummary {
  out: number;
  inp: number;
  due: number;
}

export const TRANSACTION_CATEGORIES = [
  "Sales revenue",
  "Raw materials",
  "Payroll & staff",
  "Utilities",
  "Office expenses",
  "Shipping",
];

/** Stored (English) category name to the last part of its text key. */
export const CATEGORY_KEYS: Record<string, string> = {
  "Sales revenue": "salesRevenue",
  "Raw materials": "rawMaterials",
  "Payroll & staff": "payrollStaff",
  Utilities: "utilities",
  "Office expenses": "officeExpenses",
  Shipping: "shipping",
};

/** The exempt label is the only one that is translated (accounting.tax.exempt). */
export const VAT_RATES: VatRateOption[] = [
  { label: "VAT 10%", value: 10 },
  { label: "VAT 8%", value: 8 },
  { label: "VAT 5%", value: 5 },
  { label: "Tax-exempt", value: 0 },
];

/** The VAT contained in a gross amount, unrounded. */
export function vatIncluded(tx: { amount: number; taxRate?: number }): number {
  const rate = Number(tx.taxRate) || 0;
  return rate === 0 ? 0 : (tx.amount * rate) / (100 + rate);
}

/** Output VAT of sales, input VAT of purchases, and what is payable (never below 0). */
export function vatSummary(txs: Transaction[]): VatSummary {
  let out = 0;
  let inp = 0;
  for (const tx of txs) {
    if (tx.kind === "in") out += vatIncluded(tx);
    else if (tx.kind === "out") inp += vatIncluded(tx);
  }
  return { out, inp, due: Math.max(0, out - inp) };
}

export function emptyTransactionForm(): TransactionForm {
  return { party: "", date: todayText(), amount: "", category: "Sales revenue", taxRate: 10, note: "", status: "ok" };
}

export function formFromTransaction(tx: Transaction): TransactionForm {
  return {
    party: tx.party,
    date: tx.date,
    amount: String(tx.amount),
    category: tx.category,
    taxRate: tx.taxRate,
    note: tx.note ?? "",
    status: tx.status,
  };
}

export type TransactionFields = Omit<Transaction, "id" | "hl" | "sample">;

/** The record fields a saved form gives; an empty note is left out. */
export function transactionFields(form: TransactionForm, kind: TxKind): TransactionFields {
  const fields: TransactionFields = {
    party: form.party.trim() || "(untitled)",
    date: form.date.trim(),
    kind,
    amount: parseAmount(form.amount),
    category: form.category,
    taxRate: form.taxRate,
    status: form.status,
  };
  const note = form.note.trim();
  if (note) fields.note = note;
  return fields;
}

export type KindFilter = "all" | TxKind;

/** The table's rows: month filter, then search (party, note, category), then kind. */
export function listTransactions(txs: Transaction[], monthFilter: string, search: string, kind: KindFilter): Transaction[] {
  const query = search.trim().toLowerCase();
  return txs.filter(
    (tx) =>
      (monthFilter === "all" || monthKey(tx.date) === monthFilter) &&
      (!query || `${tx.party} ${tx.note ?? ""} ${tx.category}`.toLowerCase().includes(query)) &&
      (kind === "all" || tx.kind === kind),
  );
}

/** Distinct month keys of the readable dates, newest first. */
export function monthKeys(txs: Transaction[]): string[] {
  const keys = new Set(txs.map((tx) => monthKey(tx.date)));
  keys.delete(INVALID_MONTH);
  return [...keys].sort().reverse();
}

export function unreadableCount(txs: Transaction[]): number {
  return txs.filter((tx) => monthKey(tx.date) === INVALID_MONTH).length;
}
