import { makeId } from "../foundation/format";
import { todayText } from "./dates";

export type DocType = "invoice" | "quote";

export interface InvoiceItem {
  id: string;
  desc: string;
  qty: number;
  price: number;
}

export interface InvoiceForm {
  type: DocType;
  code: string;
  customer: string;
  customerInfo: string;
  date: string;
  items: InvoiceItem[];
  vatRate: number;
  note: string;
}

export interface Invoice extends InvoiceForm {
  id: string;
  createdAt: number;
}

export interface DocumentTotals {
  subtotal: number;
  vat: number;
  total: number;
}

/** English type words of the exported files and the document search, whatever the language. */
export const DOC_TYPE_LABELS: Record<DocType, string> = { invoice: "Invoice", quote: "Quote" };

const CODE_PREFIX: Record<DocType, string> = { invoice: "INV", quote: "QUO" };

export function newLineItem(): InvoiceItem {
  return { id: makeId("li"), desc: "", qty: 1, price: 0 };
}

export function lineAmount(item: InvoiceItem): number {
  return item.qty * item.price;
}

/**
 * VAT is added on top of the subtotal and rounded once, half up, to whole đồng here, so the
 * screen, the HTML page, the printout and the CSV file all show the same VAT and total.
 */
export function documentTotals(doc: Pick<InvoiceForm, "items" | "vatRate">): DocumentTotals {
  const subtotal = doc.items.reduce((sum, item) => sum + lineAmount(item), 0);
  const vat = Math.round((subtotal * (Number(doc.vatRate) || 0)) / 100);
  return { subtotal, vat, total: subtotal + vat };
}

/**
 * The count of saved documents of the type plus one; while that code is already borne by a
 * saved document (after a deletion), the next number is taken, so a code is never proposed twice.
 */
export function nextDocumentCode(docs: Pick<Invoice, "type" | "code">[], type: DocType, stamp: string): string {
  const taken = new Set(docs.map((doc) => doc.code));
  const code = (n: number) => `${CODE_PREFIX[type]}-${stamp}-${String(n).padStart(2, "0")}`;
  let n = docs.filter((doc) => doc.type === type).length + 1;
  while (taken.has(code(n))) n += 1;
  return code(n);
}

/** Whether a code still has the proposed form of its type, so a type switch may replace it. */
export function hasTypePrefix(code: string, type: DocType): boolean {
  return code.startsWith(`${CODE_PREFIX[type]}-`);
}

export function emptyInvoiceForm(code: string): InvoiceForm {
  return { type: "invoice", code, customer: "", customerInfo: "", date: todayText(), items: [newLineItem()], vatRate: 10, note: "" };
}

export function formFromInvoice(doc: Invoice): InvoiceForm {
  const items = Array.isArray(doc.items) && doc.items.length ? doc.items.map((item) => ({ ...item })) : [newLineItem()];
  return {
    type: doc.type,
    code: doc.code,
    customer: doc.customer,
    customerInfo: doc.customerInfo,
    date: doc.date,
    items,
    vatRate: doc.vatRate,
    note: doc.note,
  };
}

/** Trimmed lines, without those left wholly empty; at least one line stays. */
export function keptItems(items: InvoiceItem[]): InvoiceItem[] {
  const kept = items
    .map((item) => ({ ...item, desc: item.desc.trim() }))
    .filter((item) => item.desc !== "" || item.qty !== 0 || item.price !== 0);
  return kept.length ? kept : [newLineItem()];
}

/** The record fields a saved form gives; a blank code takes the proposed one. */
export function documentFields(form: InvoiceForm, proposedCode: string): InvoiceForm {
  return {
    type: form.type,
    code: form.code.trim() || proposedCode,
    customer: form.customer.trim(),
    customerInfo: form.customerInfo.trim(),
    date: form.date.trim(),
    items: keptItems(form.items),
    vatRate: form.vatRate,
    note: form.note.trim(),
  };
}

/** Newest first, then the search over code, customer, details and the English type word. */
export function listDocuments(docs: Invoice[], search: string): Invoice[] {
  const query = search.trim().toLowerCase();
  return [...docs]
    .sort((a, b) => b.createdAt - a.createdAt)
    .filter(
      (doc) =>
        !query ||
        `${doc.code} ${doc.customer} ${doc.customerInfo} ${DOC_TYPE_LABELS[doc.type]}`.toLowerCase().includes(query),
    );
}
