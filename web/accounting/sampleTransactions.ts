import { makeId } from "../foundation/format";
import type { Transaction } from "./transactions";

type Row = Omit<Transaction, "id" | "sample">;

const ROWS: Row[] = [
  { date: "24/08/2026", party: "Cobalt Harbor Trading Co., Ltd", kind: "in", amount: 48200000, category: "Sales revenue", taxRate: 10, status: "ok" },
  { date: "23/08/2026", party: "Ridgeway Packaging Supplier", kind: "out", amount: 12980000, category: "Raw materials", taxRate: 10, status: "wait", hl: true, note: "Inv #A-0241" },
  { date: "12/07/2026", party: "Metro Grid Electricity", kind: "out", amount: 3640000, category: "Utilities", taxRate: 10, status: "ok" },
  { date: "22/07/2026", party: "Fleetway Courier for Business", kind: "out", amount: 1245000, category: "Shipping", taxRate: 10, status: "ok" },
  { date: "21/06/2026", party: "Willow Lane Grocery Store", kind: "in", amount: 26750000, category: "Sales revenue", taxRate: 10, status: "ok" },
  { date: "20/06/2026", party: "Eastbank Materials Supplier", kind: "out", amount: 8410000, category: "Raw materials", taxRate: 10, status: "wait", hl: true },
  { date: "19/05/2026", party: "Netspan — internet fee", kind: "out", amount: 890000, category: "Utilities", taxRate: 10, status: "ok" },
  { date: "18/05/2026", party: "Amber Reed Restaurant", kind: "in", amount: 15400000, category: "Sales revenue", taxRate: 8, status: "ok" },
  { date: "17/04/2026", party: "Papermint Office Supplies", kind: "out", amount: 2130000, category: "Office expenses", taxRate: 10, status: "wait", hl: true },
  { date: "16/04/2026", party: "August payroll", kind: "out", amount: 64500000, category: "Payroll & staff", taxRate: 0, status: "ok" },
  { date: "15/03/2026", party: "Harbourlight Foods JSC", kind: "in", amount: 52900000, category: "Sales revenue", taxRate: 10, status: "ok" },
];

/** The default of the transaction list on a first start. */
export const SAMPLE_TRANSACTIONS: Transaction[] = ROWS.map((row) => ({ id: makeId("tx"), ...row, sample: true }));
