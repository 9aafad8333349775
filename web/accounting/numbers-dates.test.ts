import { describe, expect, it } from "vitest";
import { codeDateStamp, dateErrorKey, monthAbbr, monthKey, parseDate, todayText } from "./dates";
import { formatMillions, formatMoney, formatPercent, formatSignedMoney, parseAmount } from "./numbers";

describe("dates", () => {
  it.each([
    ["29/02/2028", { d: 29, m: 2, y: 2028 }],
    ["29/02/2027", null],
    ["31/04/2026", null],
    ["  1/8/2026 ", { d: 1, m: 8, y: 2026 }],
    ["31/12/2026", { d: 31, m: 12, y: 2026 }],
    ["0/08/2026", null],
    ["24/13/2026", null],
    ["24-08-2026", null],
    ["24/08/26", null],
    ["2026-08-24", null],
    ["24/08/2026x", null],
    ["", null],
  ])("parseDate(%j)", (text, parts) => {
    expect(parseDate(text)).toEqual(parts);
  });

  it("gives month keys that sort as text, and the invalid key", () => {
    expect(monthKey("1/8/2026")).toBe("2026-08");
    expect(monthKey("15/12/2025") < monthKey("1/1/2026")).toBe(true);
    expect(monthKey("2026-08-24")).toBe("invalid");
    expect(monthAbbr("2026-03")).toBe("Mar");
  });

  it("writes today and the code stamp with two-digit parts", () => {
    const d = new Date(2026, 7, 5);
    expect(todayText(d)).toBe("05/08/2026");
    expect(codeDateStamp(d)).toBe("260805");
  });

  it("names the date error of a form field", () => {
    expect(dateErrorKey("  ")).toBe("accounting.date.errRequired");
    expect(dateErrorKey("2026-08-24")).toBe("accounting.date.errFormat");
    expect(dateErrorKey("24/08/2026")).toBeNull();
  });
});

describe("amounts and money", () => {
  it.each([
    ["1.500.000", 1500000],
    ["1,500,000", 1500000],
    ["1 500 000 ₫", 1500000],
    ["1.250.000 ₫", 1250000],
    ["-200", 200],
    ["12.5", 125],
    ["abc", 0],
    ["", 0],
  ])("parseAmount(%j) = %d", (text, value) => {
    expect(parseAmount(text)).toBe(value);
  });

  it.each([
    [48200000, "48,200,000 ₫"],
    [4381818.18, "4,381,818 ₫"],
    [0.5, "1 ₫"],
    [-1234, "-1,234 ₫"],
    [-0.4, "0 ₫"],
  ])("formatMoney(%d)", (value, text) => {
    expect(formatMoney(value)).toBe(text);
  });

  it("signs money by kind and writes millions and percentages with one decimal", () => {
    expect(formatSignedMoney("in", 48200000)).toBe("+48,200,000 ₫");
    expect(formatSignedMoney("out", 12980000)).toBe("\u221212,980,000 ₫");
    expect(formatMillions(48200000)).toBe("48.2M");
    expect(formatMillions(890000)).toBe("0.9M");
    expect(formatMillions(0)).toBe("0M");
    expect(formatPercent(34.5236)).toBe("34.5%");
    expect(formatPercent(-12.04)).toBe("-12%");
  });
});
