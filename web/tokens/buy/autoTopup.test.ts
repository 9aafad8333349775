import { describe, expect, it } from "vitest";
import { AUTO_TOPUP_DEFAULT, normaliseAutoTopup, parseThreshold } from "./autoTopup";

describe("auto top-up preference", () => {
  it.each([
    [null, AUTO_TOPUP_DEFAULT],
    ["broken", AUTO_TOPUP_DEFAULT],
    [{ on: 1, threshold: 1200, pack: "100.000 tokens" }, { on: true, threshold: 1200, pack: "100.000 tokens" }],
    [{ on: "", threshold: "900", pack: "" }, AUTO_TOPUP_DEFAULT],
    [{ on: true, threshold: Number.NaN, pack: 7 }, { on: true, threshold: 50_000, pack: "500.000 tokens" }],
    [{ threshold: 0 }, { on: false, threshold: 0, pack: "500.000 tokens" }],
  ])("%j normalises field by field to %j", (stored, expected) => {
    expect(normaliseAutoTopup(stored)).toEqual(expected);
  });

  it.each([
    ["2500", 2500],
    ["12abc", 12],
    ["0", 0],
    ["", null],
    ["-5", null],
    ["abc", null],
  ])("threshold text %j gives %j", (text, expected) => {
    expect(parseThreshold(text)).toBe(expected);
  });
});
