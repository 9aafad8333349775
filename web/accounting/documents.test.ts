import { describe, expect, it } from "vitest";
import { documentFileName, invoiceCsv, invoiceHtml } from "./documentOutput";
import { documentFields, documentTotals, keptItems, listDocuments, nextDocumentCode, type Invoice, type InvoiceItem } from "./documents";
import { formatMoney } from "./numbers";
import { csvCell, escapeHtml, fileSlug } from "./output";
import { transactionsCsv, transactionsReportHtml } from "./reportOutput";
import type { Transaction } from "./transactions";

const item = (desc: string, qty: number, price: number, id = desc): InvoiceItem => ({ id, desc, qty, price });

function doc(extra: Partial<Invoice> = {}): Invoice {
  return {
    id: "inv_1", createdAt: 1, type: "invoice", code: "INV-260828-01", customer: "Lotus Cafe",
    customerInfo: "", date: "28/08/2026", items: [item("Coffee beans", 3, 150000), item("Grinder", 1, 1000000)],
    vatRate: 8, note: "", ...extra,
  };
}

describe("document totals", () => {
  it("adds VAT on top of the subtotal", () => {
    const t = documentTotals(doc());
    expect([t.subtotal, t.vat, t.total].map(formatMoney)).toEqual(["1,450,000 ₫", "116,000 ₫", "1,566,000 ₫"]);
    expect(documentTotals(doc({ vatRate: 0 })).vat).toBe(0);
  });

  it("rounds the VAT once, half up, so every output agrees", () => {
    // 105 × 10 % = 10.5 → 11; 1,005 × 5 % = 50.25 → 50
    expect(documentTotals(doc({ items: [item("a", 1, 105)], vatRate: 10 }))).toEqual({ subtotal: 105, vat: 11, total: 116 });
    expect(documentTotals(doc({ items: [item("a", 1, 1005)], vatRate: 5 }))).toEqual({ subtotal: 1005, vat: 50, total: 1055 });
    const d = doc({ items: [item("a", 1, 105)], vatRate: 10 });
    expect(invoiceCsv(d)).toContain("VAT added (10%),11\nTotal,116");
    expect(invoiceHtml(d)).toContain("<b>11 ₫</b>");
  });
});

describe("proposed codes", () => {
  const saved = (type: "invoice" | "quote", code: string) => ({ type, code });

  it("counts saved documents of the type, of any date", () => {
    const docs = [saved("quote", "QUO-260801-01"), saved("quote", "QUO-260802-02"), saved("quote", "x"), saved("invoice", "INV-260101-01")];
    expect(nextDocumentCode(docs, "invoice", "260828")).toBe("INV-260828-02");
    expect(nextDocumentCode(docs, "quote", "260828")).toBe("QUO-260828-04");
  });

  it("skips a number still borne by a saved document", () => {
    // three invoices, the second deleted: the count proposes 03, which the third bears
    const docs = [saved("invoice", "INV-260828-01"), saved("invoice", "INV-260828-03")];
    expect(nextDocumentCode(docs, "invoice", "260828")).toBe("INV-260828-04");
  });

  it("writes the 100th number as it is", () => {
    const docs = Array.from({ length: 99 }, (_, i) => saved("invoice", `old-${i}`));
    expect(nextDocumentCode(docs, "invoice", "260828")).toBe("INV-260828-100");
  });
});

describe("saving a document form", () => {
  it("drops wholly empty lines, keeping an untouched new line, and at least one line", () => {
    const lines = [item("  Tea ", 0, 0), item("", 0, 0), item("", 1, 0), item("", 0, 5)];
    expect(keptItems(lines).map((l) => [l.desc, l.qty, l.price])).toEqual([["Tea", 0, 0], ["", 1, 0], ["", 0, 5]]);
    const single = keptItems([item(" ", 0, 0)]);
    expect(single).toHaveLength(1);
    expect(single[0]).toMatchObject({ desc: "", qty: 1, price: 0 });
  });

  it("trims fields and takes the proposed code for a blank one", () => {
    const fields = documentFields({ ...doc(), code: "  ", customer: " A ", note: " n " }, "INV-260828-05");
    expect(fields).toMatchObject({ code: "INV-260828-05", customer: "A", note: "n" });
  });

  it("lists newest first and searches code, customer, details and the English type word", () => {
    const docs = [doc({ id: "a", createdAt: 1 }), doc({ id: "b", createdAt: 3, type: "quote", customerInfo: "Hanoi" }), doc({ id: "c", createdAt: 2 })];
    expect(listDocuments(docs, "").map((d) => d.id)).toEqual(["b", "c", "a"]);
    expect(listDocuments(docs, " QUOTE ").map((d) => d.id)).toEqual(["b"]);
    expect(listDocuments(docs, "hanoi").map((d) => d.id)).toEqual(["b"]);
  });
});

describe("output cells and names", () => {
  it.each([
    ["plain", "plain"],
    ["a,b", '"a,b"'],
    ['say "hi"', '"say ""hi"""'],
    ["two\nlines", '"two\nlines"'],
    ["lone\rreturn", '"lone\rreturn"'],
    ["=SUM(A1)", "'=SUM(A1)"],
    ["+1", "'+1"],
    ["-2", "'-2"],
    ["@cmd", "'@cmd"],
    ["\tx", "'\tx"],
    ["\rx", "\"'\rx\""],
    ["=1,2", "\"'=1,2\""],
    [-5, "-5"],
    [1234.5, "1234.5"],
  ])("csvCell(%j)", (value, cell) => {
    expect(csvCell(value)).toBe(cell);
  });

  it("escapes the five HTML characters", () => {
    expect(escapeHtml(`<a href="x">Tom & Jerry's</a>`)).toBe("&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&#39;s&lt;/a&gt;");
  });

  it.each([
    ["INV-260828-01", "inv-260828-01"],
    ["INV-260828 Đợt 1", "inv-260828-dot-1"],
    ["#@!", "untitled"],
    ["  Quý  ", "quy"],
  ])("fileSlug(%j)", (code, slug) => {
    expect(fileSlug(code)).toBe(slug);
  });

  it("names export files by type and code", () => {
    expect(documentFileName(doc(), "html")).toBe("invoice-inv-260828-01.html");
    expect(documentFileName(doc({ type: "quote", code: "$$" }), "csv")).toBe("quote-untitled.csv");
  });
});

describe("document files", () => {
  const d = doc({
    customerInfo: "12 Le Loi\nTax ID 0101",
    note: "Pay in 7 days",
    items: [item('Beans, "Arabica"', 3, 150000), item("<b>Grinder</b>", 1, 1000000)],
  });

  it("writes the CSV with a BOM, LF lines and the details on one line", () => {
    expect(invoiceCsv(d)).toBe(
      "\uFEFFInvoice,INV-260828-01\nDate,28/08/2026\nCustomer,Lotus Cafe\nDetails,12 Le Loi Tax ID 0101\n\n" +
        "#,Description,Quantity,Unit price,Amount\n" +
        '1,"Beans, ""Arabica""",3,150000,450000\n2,<b>Grinder</b>,1,1000000,1000000\n\n' +
        "Subtotal,1450000\nVAT added (8%),116000\nTotal,1566000\nNotes,Pay in 7 days",
    );
  });

  it("escapes every record text in the HTML page and keeps the details' lines", () => {
    const html = invoiceHtml({ ...d, customer: "<script>alert(1)</script>", code: "A&B" });
    expect(html).not.toContain("<script>");
    expect(html).not.toContain("<b>Grinder</b>");
    expect(html).toContain("&lt;b&gt;Grinder&lt;/b&gt;");
    expect(html).toContain("<title>Invoice A&amp;B</title>");
    expect(html).toContain('<div style="white-space:pre-wrap;color:#555">12 Le Loi\nTax ID 0101</div>');
    expect(html).toContain('<div class="row"><span>VAT added (8%)</span><b>116,000 ₫</b></div>');
    expect(html).toContain("<b>Notes:</b>\nPay in 7 days");
  });

  it("writes an empty table row for a document without lines", () => {
    const html = invoiceHtml(doc({ items: [], customer: "" }));
    expect(html).toContain(">No line items yet</td>");
    expect(html).toContain("<div><b>—</b></div>");
  });
});

describe("transaction files", () => {
  const txs: Transaction[] = [
    { id: "1", date: "24/08/2026", party: "=HYPERLINK(\"x\")", kind: "in", amount: 48200000, category: "Sales revenue", taxRate: 10, status: "ok" },
    { id: "2", date: "bad", party: "<i>Shop</i>", kind: "out", amount: 890000, category: "Utilities", taxRate: 0, status: "wait" },
  ];

  it("writes the CSV in English with neutralised formulas", () => {
    expect(transactionsCsv(txs)).toBe(
      "\uFEFFDate,Party,Type,Category,Amount,VAT%,Status\n" +
        '24/08/2026,"\'=HYPERLINK(""x"")",Income,Sales revenue,48200000,10,Categorized\n' +
        "bad,<i>Shop</i>,Expense,Utilities,890000,0,Pending",
    );
  });

  it("reports the listed figures with escaped record texts", () => {
    const html = transactionsReportHtml(txs);
    expect(html).toContain("&lt;i&gt;Shop&lt;/i&gt;");
    expect(html).toContain('<td class="r neg">\u2212890,000 ₫</td>');
    expect(html).toContain('<div class="kv">47,310,000 ₫</div>');
    expect(html).toContain("Pending: 1 document(s)");
  });

  it("reports an empty list with zero KPIs", () => {
    const html = transactionsReportHtml([]);
    expect(html).toContain(">No transactions match the filter</td>");
    expect(html).toContain('<div class="kv">0%</div>');
    expect(html.match(/<div class="kv">0 ₫<\/div>/g)).toHaveLength(3);
  });
});
