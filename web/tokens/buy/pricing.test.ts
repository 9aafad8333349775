import { describe, expect, it } from "vitest";
import { checkPromo, orderTotals, PACK_CARDS, PLAN_TIERS, pricePerMillion, TOKEN_PACKS } from "./pricing";

describe("pack cards", () => {
  it("derive tokens text, price, price per 1M and the badge or savings line", () => {
    expect(PACK_CARDS.map((c) => [c.tokensText, c.priceText, c.perMillion, c.badge ?? c.save ?? "", c.popular])).toEqual([
      ["100.000", "3", 30, "", false],
      ["500.000", "12", 24, "Popular", true],
      ["2.000.000", "42", 21, "Save 29%", false],
      ["10.000.000", "180", 18, "Best value", false],
    ]);
    expect(PACK_CARDS[2].badge).toBeUndefined();
  });

  it("price per million rounds to a whole number and is 0 without tokens", () => {
    expect(pricePerMillion(7, 300_000)).toBe(23);
    expect(pricePerMillion(5, 0)).toBe(0);
    expect(pricePerMillion(5, -1)).toBe(0);
  });
});

describe("promo codes", () => {
  const pack = (tokens: number) => TOKEN_PACKS.find((p) => p.tokens === tokens)!.priceSgd;
  const pro = PLAN_TIERS.find((p) => p.id === "pro")!.priceSgd;

  it.each([
    [pack(500_000), "KELP10", 1, 11],
    [pack(500_000), "FRESHGO", 2, 10],
    [pack(500_000), "HARBORS20", 2, 10],
    [pack(100_000), "FRESHGO", 0, 3],
    [pack(100_000), "HARBORS20", 1, 2],
    [pro, "FRESHGO", 13, 76],
  ])("price %i with %s: discount %i, total %i", (price, code, discount, total) => {
    expect(orderTotals(price, checkPromo(code))).toMatchObject({ discount, total });
  });

  it.each([
    ["  kelp10 ", { state: "ok", code: "KELP10", pct: 10 }],
    ["Harbors20", { state: "ok", code: "HARBORS20", pct: 20 }],
    ["KELP 10", { state: "err", code: "", pct: 0 }],
    ["SAVE50", { state: "err", code: "", pct: 0 }],
    ["constructor", { state: "err", code: "", pct: 0 }],
    ["   ", { state: "none", code: "", pct: 0 }],
  ])("%j checks as %j", (typed, state) => {
    expect(checkPromo(typed)).toEqual(state);
  });

  it("a refused or absent code gives no discount", () => {
    expect(orderTotals(42, checkPromo("nope"))).toEqual({ pct: 0, discount: 0, total: 42 });
    expect(orderTotals(42, checkPromo(""))).toEqual({ pct: 0, discount: 0, total: 42 });
  });
});
