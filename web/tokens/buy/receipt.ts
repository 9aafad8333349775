// Sample purchases and their plain-text receipts.
import type { Lookup } from "../useTableText";
import { CURRENCY } from "./pricing";

export interface SamplePurchase {
  date: string;
  pkg: string;
  tk: string;
  amt: string;
  status: "paid" | "refund";
}

/** Newest first. */
export const SAMPLE_PURCHASES: readonly SamplePurchase[] = [
  { date: "26/08/2026", pkg: "500.000 pack", tk: "+500.000", amt: "12", status: "paid" },
  { date: "12/08/2026", pkg: "2.000.000 pack", tk: "+2.000.000", amt: "42", status: "paid" },
  { date: "03/08/2026", pkg: "100.000 pack", tk: "+100.000", amt: "3", status: "refund" },
  { date: "21/07/2026", pkg: "500.000 pack", tk: "+500.000", amt: "12", status: "paid" },
];

const PACK_NAME_KEYS: Readonly<Record<string, string>> = {
  "100.000 pack": "buytoken.tx.pack100",
  "500.000 pack": "buytoken.tx.pack500",
  "2.000.000 pack": "buytoken.tx.pack2m",
};

export function packName(tr: Lookup, pkg: string): string {
  const key = PACK_NAME_KEYS[pkg];
  return key ? tr(key, pkg) : pkg;
}

export function statusText(tr: Lookup, status: SamplePurchase["status"]): string {
  return status === "paid" ? tr("buytoken.paid", "Paid") : tr("buytoken.refunded", "Refunded");
}

const RULE = "-".repeat(40);
const GAP = "   ";

/** The receipt of one purchase as plain text, in the interface language; values stay as stored. */
export function receiptText(tr: Lookup, purchase: SamplePurchase): string {
  return [
    tr("buytoken.inv.title"),
    tr("buytoken.inv.sample"),
    RULE,
    tr("buytoken.inv.dateLabel") + GAP + purchase.date,
    tr("buytoken.inv.packLabel") + GAP + packName(tr, purchase.pkg),
    tr("buytoken.inv.tokensLabel") + GAP + purchase.tk,
    tr("buytoken.inv.amountLabel") + GAP + `${CURRENCY} ${purchase.amt}`,
    tr("buytoken.inv.statusLabel") + GAP + statusText(tr, purchase.status),
    RULE,
    tr("buytoken.inv.footer1"),
    tr("buytoken.inv.footer2"),
  ].join("\n");
}

/** "invoice-26-08-2026-1.txt" for the first row. */
export function receiptFileName(purchase: SamplePurchase, position: number): string {
  return `invoice-${purchase.date.replaceAll("/", "-")}-${position}.txt`;
}
