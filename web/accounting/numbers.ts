// Money is whole Vietnamese đồng; every figure uses en-US grouping in both languages.
export const NUMBER_FORMAT = new Intl.NumberFormat("en-US", { maximumFractionDigits: 3 });
const ONE_DECIMAL = new Intl.NumberFormat("en-US", { maximumFractionDigits: 1 });

/** Counts, quantities and rates: grouped, as they are. */
export function formatCount(value: number): string {
  return NUMBER_FORMAT.format(value);
}

/** Reads a typed amount, quantity or price: every non-digit is dropped ("12.5" reads as 125). */
export function parseAmount(text: string): number {
  const digits = String(text ?? "").replace(/[^0-9]/g, "");
  return digits === "" ? 0 : Number(digits);
}

/** Rounds to whole đồng, halves toward positive infinity, never giving "-0". */
export function roundDong(value: number): number {
  return Math.round(value) || 0;
}

/** The rounded, grouped number without a unit (KPI figures put the "₫" apart). */
export function formatDong(value: number): string {
  return NUMBER_FORMAT.format(roundDong(value));
}

export function formatMoney(value: number): string {
  return `${formatDong(value)} ₫`;
}

/** "+" for income, "−" (minus sign) for anything else; callers pass a value that is not negative. */
export function formatSignedMoney(kind: string, value: number): string {
  return `${kind === "in" ? "+" : "\u2212"}${formatMoney(value)}`;
}

export function formatMillions(value: number): string {
  return `${ONE_DECIMAL.format(value / 1_000_000)}M`;
}

export function formatPercent(value: number): string {
  return `${ONE_DECIMAL.format(value)}%`;
}
