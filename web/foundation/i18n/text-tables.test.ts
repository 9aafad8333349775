import { describe, expect, it } from "vitest";
import { MODULE_TEXT_TABLES } from "../../text-tables";
import { CORE_TEXTS } from "./core-texts";
import type { TextMap } from "./types";

const TABLES = [{ name: "core", texts: CORE_TEXTS }, ...MODULE_TEXT_TABLES];
const placeholders = (text: string) => (text.match(/\{[a-z]+\}/gi) ?? []).sort();
const keys = (map: TextMap) => Object.keys(map).sort();
// Vietnamese names the tier before its number, so the English " tier" after it has no counterpart.
const EMPTY_IN_VIETNAMESE = new Set(["referral.tier.tierSuffix"]);

describe("text tables", () => {
  it("the core table has its 86 keys", () => {
    expect(Object.keys(CORE_TEXTS.en)).toHaveLength(86);
  });

  it.each(TABLES.map((table) => [table.name, table.texts] as const))(
    "%s: English and Vietnamese hold the same keys, each with a text and the same placeholders",
    (_name, texts) => {
      expect(keys(texts.vi)).toEqual(keys(texts.en));
      for (const key of keys(texts.en)) {
        expect(texts.en[key].trim(), key).not.toBe("");
        if (EMPTY_IN_VIETNAMESE.has(key)) expect(texts.vi[key], key).toBe("");
        else expect(texts.vi[key].trim(), key).not.toBe("");
        expect(placeholders(texts.vi[key]), key).toEqual(placeholders(texts.en[key]));
      }
    },
  );

  it("no key stands in two tables", () => {
    const owner = new Map<string, string>();
    const clashes: string[] = [];
    for (const { name, texts } of TABLES) {
      for (const key of Object.keys(texts.en)) {
        const first = owner.get(key);
        if (first) clashes.push(`${key} (${first}, ${name})`);
        else owner.set(key, name);
      }
    }
    expect(clashes).toEqual([]);
  });
});
