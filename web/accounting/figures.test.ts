import { describe, expect, it } from "vitest";
import { buildAnalysisContext } from "./analysis";
import { chartBars, computeKpis, partyInitials, scopedTransactions, scopeMonth, topParties } from "./figures";
import { formatMoney } from "./numbers";
import { SAMPLE_TRANSACTIONS } from "./sampleTransactions";
import { listTransactions, monthKeys, vatIncluded, vatSummary, type Transaction } from "./transactions";

let seq = 0;
function tx(kind: "in" | "out", amount: number, date: string, extra: Partial<Transaction> = {}): Transaction {
  seq += 1;
  return { id: `t${seq}`, date, party: `P${seq}`, kind, amount, category: "Utilities", taxRate: 10, status: "ok", ...extra };
}

describe("VAT contained in amounts", () => {
  it.each([
    [48200000, 10, "4,381,818 ₫"],
    [15400000, 8, "1,140,741 ₫"],
    [2100000, 5, "100,000 ₫"],
    [64500000, 0, "0 ₫"],
  ])("%d at %d%%", (amount, taxRate, shown) => {
    expect(formatMoney(vatIncluded({ amount, taxRate }))).toBe(shown);
  });

  it("never makes VAT payable negative", () => {
    const s = vatSummary([tx("in", 1100, "1/1/2026"), tx("out", 5500, "1/1/2026")]);
    expect(s).toEqual({ out: 100, inp: 500, due: 0 });
  });
});

// Figures worked by hand from the eleven sample rows (not from this code):
// income 48.2 + 26.75 + 15.4 + 52.9 = 143.25M; expenses 12.98 + 3.64 + 1.245 + 8.41 + 0.89 + 2.13 + 64.5 = 93.795M;
// output VAT 127.85M/11 + 15.4M·8/108 = 12,763,468.01; input VAT 29.295M/11 = 2,663,181.82.
describe("figures of the sample rows", () => {
  const all = SAMPLE_TRANSACTIONS;

  it("gives the KPIs and VAT summary", () => {
    const k = computeKpis(all);
    expect(k).toMatchObject({ revenue: 143250000, expense: 93795000, profit: 49455000, inCount: 4, outCount: 7, pending: 3 });
    expect(k.margin).toBeCloseTo(34.5236, 3);
    const v = vatSummary(all);
    expect([v.out, v.inp, v.due].map(formatMoney)).toEqual(["12,763,468 ₫", "2,663,182 ₫", "10,100,286 ₫"]);
  });

  it("draws six months without years, scaled to the April expenses", () => {
    const bars = chartBars(all);
    expect(bars.map((b) => b.m)).toEqual(["Mar", "Apr", "May", "Jun", "Jul", "Aug"]);
    expect(bars[1]).toMatchObject({ exp: 100, expV: "66.6M" });
    expect(bars[0].rev).toBe(79);
    expect(bars[2].exp).toBe(1);
  });

  it("keeps the four parties with the largest net flow", () => {
    const parties = topParties(all);
    expect(parties.map((p) => [p.name, p.net])).toEqual([
      ["August payroll", -64500000],
      ["Harbourlight Foods JSC", 52900000],
      ["Cobalt Harbor Trading Co., Ltd", 48200000],
      ["Willow Lane Grocery Store", 26750000],
    ]);
  });

  it("writes the AI context line by line", () => {
    expect(buildAnalysisContext(all).split("\n")).toEqual([
      "Financial overview (currency: VND):",
      "- Total income: 143,250,000",
      "- Total expenses: 93,795,000",
      "- Profit: 49,455,000 (margin 34.5%)",
      "- Number of documents: 11 (income 4 / expense 7)",
      "- Documents pending: 3",
      "- VAT payable (estimated): 10,100,286",
      "",
      "Expenses by category (high → low):",
      "1. Payroll & staff: 64,500,000",
      "2. Raw materials: 21,390,000",
      "3. Utilities: 4,530,000",
      "4. Office expenses: 2,130,000",
      "5. Shipping: 1,245,000",
      "",
      "Cash flow by month (old → new):",
      "- 3/2026: income 52,900,000, expense 0",
      "- 4/2026: income 0, expense 66,630,000",
      "- 5/2026: income 15,400,000, expense 890,000",
      "- 6/2026: income 26,750,000, expense 8,410,000",
      "- 7/2026: income 0, expense 4,885,000",
      "- 8/2026: income 48,200,000, expense 12,980,000",
    ]);
  });

  it("finds a note by lower-case search, never an amount", () => {
    expect(listTransactions(all, "all", "inv #a-0241", "all").map((t) => t.party)).toEqual(["Ridgeway Packaging Supplier"]);
    expect(listTransactions(all, "all", "48200000", "all")).toEqual([]);
    expect(listTransactions(all, "2026-08", "", "out").map((t) => t.party)).toEqual(["Ridgeway Packaging Supplier"]);
  });
});

describe("chart, scope and parties at the edges", () => {
  it("adds the year to labels when months span two years", () => {
    const bars = chartBars([tx("in", 1, "5/12/2025"), tx("in", 1, "5/1/2026"), tx("out", 1, "5/2/2026")]);
    expect(bars.map((b) => b.m)).toEqual(["Dec \u201925", "Jan \u201926", "Feb \u201926"]);
  });

  it("keeps the last six months and leaves unreadable dates out", () => {
    const txs = ["1/1/2026", "1/3/2026", "1/4/2026", "1/5/2026", "1/6/2026", "1/7/2026", "1/9/2026", "bad"].map((d) => tx("in", 5, d));
    expect(chartBars(txs).map((b) => b.key)).toEqual(["2026-03", "2026-04", "2026-05", "2026-06", "2026-07", "2026-09"]);
    expect(chartBars([])).toEqual([]);
  });

  it("scopes to the filter's month, else the newest month, else all", () => {
    const txs = [tx("in", 1, "bad"), tx("in", 2, "3/4/2026"), tx("out", 3, "9/8/2026")];
    expect(scopeMonth("all", monthKeys(txs))).toBe("2026-08");
    expect(scopeMonth("2026-04", monthKeys(txs))).toBe("2026-04");
    expect(scopedTransactions(txs, "month", "invalid").map((t) => t.amount)).toEqual([1]);
    expect(scopeMonth("all", monthKeys([tx("in", 1, "bad")]))).toBeNull();
    expect(scopedTransactions(txs, "month", null)).toHaveLength(3);
    expect(monthKeys(txs)).toEqual(["2026-08", "2026-04"]);
  });

  it("gives a margin of 0 without revenue and a negative margin on a loss", () => {
    expect(computeKpis([tx("out", 10, "1/1/2026")]).margin).toBe(0);
    expect(computeKpis([tx("in", 100, "1/1/2026"), tx("out", 150, "1/1/2026")]).margin).toBe(-50);
  });

  it("keeps first-seen order for equal net sizes, with a zero net", () => {
    const txs = [tx("in", 5, "1/1/2026", { party: "B" }), tx("out", 5, "1/1/2026", { party: "A" }), tx("in", 7, "1/1/2026", { party: "Z" }), tx("out", 7, "1/1/2026", { party: "Z" })];
    expect(topParties(txs).map((p) => [p.name, p.net, p.count])).toEqual([["B", 5, 1], ["A", -5, 1], ["Z", 0, 2]]);
  });

  it.each([
    ["August payroll", "AP"],
    ["Netspan — internet fee", "NF"],
    ["đông á", "ĐÁ"],
    ["x", "X"],
    ["123 !!", "?"],
  ])("partyInitials(%j)", (name, initials) => {
    expect(partyInitials(name)).toBe(initials);
  });
});
