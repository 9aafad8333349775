// The auto top-up preference: only stored here; the token provider reads its threshold for the
// low-balance notice, and nothing performs a top-up.

export const AUTO_TOPUP_PACKS = ["100.000 tokens", "500.000 tokens", "2.000.000 tokens"] as const;

export interface AutoTopupSetting {
  on: boolean;
  threshold: number;
  pack: string;
}

export const AUTO_TOPUP_DEFAULT: AutoTopupSetting = { on: false, threshold: 50_000, pack: "500.000 tokens" };

/** A stored value of any shape, field by field onto the default. */
export function normaliseAutoTopup(stored: unknown): AutoTopupSetting {
  const value = (stored && typeof stored === "object" ? stored : {}) as Record<string, unknown>;
  return {
    on: Boolean(value.on),
    threshold: typeof value.threshold === "number" && Number.isFinite(value.threshold) ? value.threshold : AUTO_TOPUP_DEFAULT.threshold,
    pack: typeof value.pack === "string" && value.pack !== "" ? value.pack : AUTO_TOPUP_DEFAULT.pack,
  };
}

/** The text's leading base-10 integer when it is 0 or more ("12abc" gives 12), else null. */
export function parseThreshold(text: string): number | null {
  const n = Number.parseInt(text, 10);
  return Number.isFinite(n) && n >= 0 ? n : null;
}
