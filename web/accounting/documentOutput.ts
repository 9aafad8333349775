import { DOC_TYPE_LABELS, documentTotals, lineAmount, type Invoice } from "./documents";
import { emptyTableRow, htmlPage, PAGE_FOOT } from "./htmlPage";
import { formatMoney, NUMBER_FORMAT } from "./numbers";
import { csvCell, csvRow, csvText, escapeHtml, fileSlug, oneLine } from "./output";

const num = (value: number) => escapeHtml(NUMBER_FORMAT.format(value));
const money = (value: number) => escapeHtml(formatMoney(value));

function itemRows(doc: Invoice): string {
  if (!doc.items.length) return emptyTableRow(5, "No line items yet");
  return doc.items
    .map(
      (item, i) =>
        `<tr><td class="c">${i + 1}</td><td>${escapeHtml(item.desc) || "—"}</td>` +
        `<td class="r">${num(item.qty)}</td><td class="r">${money(item.price)}</td><td class="r">${money(lineAmount(item))}</td></tr>`,
    )
    .join("\n");
}

export function invoiceHtml(doc: Invoice): string {
  const word = DOC_TYPE_LABELS[doc.type] ?? "";
  const { subtotal, vat, total } = documentTotals(doc);
  const details = doc.customerInfo
    ? `\n<div style="white-space:pre-wrap;color:#555">${escapeHtml(doc.customerInfo)}</div>`
    : "";
  const note = doc.note ? `\n<div class="note"><b>Notes:</b>\n${escapeHtml(doc.note)}</div>` : "";
  const body = `<h1>${escapeHtml(word)}</h1>
<div class="meta">No.: <b>${escapeHtml(doc.code)}</b> · Date: ${escapeHtml(doc.date)}</div>
<div class="parties"><h3>Customer</h3><div><b>${escapeHtml(doc.customer) || "—"}</b></div>${details}</div>
<table>
<thead><tr><th class="c">#</th><th>Description</th><th class="r">Qty</th><th class="r">Unit price</th><th class="r">Amount</th></tr></thead>
<tbody>
${itemRows(doc)}
</tbody>
</table>
<div class="totals">
<div class="row"><span>Subtotal</span><b>${money(subtotal)}</b></div>
<div class="row"><span>VAT added (${num(doc.vatRate)}%)</span><b>${money(vat)}</b></div>
<div class="row grand"><span>Total</span><b>${money(total)}</b></div>
</div>${note}
${PAGE_FOOT}`;
  return htmlPage(`${word} ${doc.code}`, body);
}

export function invoiceCsv(doc: Invoice): string {
  const { subtotal, vat, total } = documentTotals(doc);
  const lines = [
    `${DOC_TYPE_LABELS[doc.type] ?? ""},${csvCell(doc.code)}`,
    `Date,${csvCell(doc.date)}`,
    `Customer,${csvCell(doc.customer)}`,
  ];
  if (doc.customerInfo) lines.push(`Details,${csvCell(oneLine(doc.customerInfo))}`);
  lines.push("", "#,Description,Quantity,Unit price,Amount");
  doc.items.forEach((item, i) => lines.push(csvRow([i + 1, item.desc, item.qty, item.price, lineAmount(item)])));
  lines.push("", `Subtotal,${csvCell(subtotal)}`, `VAT added (${csvCell(doc.vatRate)}%),${csvCell(vat)}`, `Total,${csvCell(total)}`);
  if (doc.note) lines.push(`Notes,${csvCell(oneLine(doc.note))}`);
  return csvText(lines);
}

/** "invoice-inv-260828-01.html" and the like. */
export function documentFileName(doc: Invoice, format: "html" | "csv"): string {
  return `${doc.type === "quote" ? "quote" : "invoice"}-${fileSlug(doc.code)}.${format}`;
}
