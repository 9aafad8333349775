import { afterEach, describe, expect, it, vi } from "vitest";
import { estimateTokens, formatBytes, formatTokens, makeId, type TokenEstimateInput } from ".";

describe("estimateTokens", () => {
  it.each<[TokenEstimateInput, number]>([
    [{}, 90],
    [{ inputChars: 5 }, 92],
    [{ inputChars: 5, noSystem: true }, 2],
    // each part is rounded up on its own
    [{ historyChars: 1, inputChars: 1, contextChars: 1, noSystem: true }, 3],
    [{ historyChars: 400, inputChars: 8, contextChars: 4000 }, 90 + 100 + 2 + 1000],
    [{ inputChars: -50, contextChars: -1 }, 90],
    [{ inputChars: 4, noOutput: true }, 91],
  ])("%j gives %i", (input, expected) => {
    expect(estimateTokens(input)).toBe(expected);
  });
});

describe("formatTokens", () => {
  it.each<[number, string]>([
    [0, "0"],
    [999, "999"],
    [9999, "9,999"],
    [10000, "10k"],
    [12345, "12k"],
    [12500, "13k"],
    [1_500_000, "1500k"],
  ])("%i gives %s", (n, expected) => {
    expect(formatTokens(n)).toBe(expected);
  });
});

describe("formatBytes", () => {
  it.each<[number | undefined, string]>([
    [0, "—"],
    [undefined, "—"],
    [1, "1 B"],
    [512, "512 B"],
    [1023, "1023 B"],
    [1024, "1.0 KB"],
    [1536, "1.5 KB"],
    [10240, "10 KB"],
    [1048576, "1.0 MB"],
    [5 * 1024 ** 3, "5.0 GB"],
    [3 * 1024 ** 4, "3.0 TB"],
    [2048 * 1024 ** 4, "2048 TB"],
  ])("%s gives %s", (n, expected) => {
    expect(formatBytes(n)).toBe(expected);
  });
});

describe("makeId", () => {
  afterEach(() => vi.restoreAllMocks());

  it("is the prefix, '_', the time in base 36 and random base-36 characters", () => {
    const now = 1_700_000_000_000;
    vi.spyOn(Date, "now").mockReturnValue(now);
    const id = makeId("tx");
    expect(id).toMatch(/^tx_[0-9a-z]+$/);
    const rest = id.slice("tx_".length);
    const time = now.toString(36);
    expect(rest.startsWith(time)).toBe(true);
    expect(rest.length - time.length).toBeLessThanOrEqual(6);
  });

  it("uses the prefix 'id' by default and differs from call to call", () => {
    const ids = new Set(Array.from({ length: 200 }, () => makeId()));
    expect(ids.size).toBe(200);
    for (const id of ids) expect(id).toMatch(/^id_[0-9a-z]+$/);
  });
});
