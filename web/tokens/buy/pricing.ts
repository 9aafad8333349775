// Token packs, monthly plans and the local promo table of the demonstration checkout. Prices are
// sample figures in Singapore dollars.

export const CURRENCY = "S$";

export interface TokenPack {
  tokens: number;
  priceSgd: number;
  badge?: string;
}

export const TOKEN_PACKS: readonly TokenPack[] = [
  { tokens: 100_000, priceSgd: 3 },
  { tokens: 500_000, priceSgd: 12, badge: "Popular" },
  { tokens: 2_000_000, priceSgd: 42, badge: "Save 29%" },
  { tokens: 10_000_000, priceSgd: 180, badge: "Best value" },
];

/** A whole number with "." between groups of three digits ("2.000.000"). */
export function groupDots(n: number): string {
  return String(Math.trunc(n)).replace(/\B(?=(\d{3})+(?!\d))/g, ".");
}

/** Price per million tokens, rounded to a whole number; 0 without tokens. */
export function pricePerMillion(price: number, tokens: number): number {
  if (tokens <= 0) return 0;
  return Math.round((price / tokens) * 1_000_000);
}

export interface PackCard {
  tokens: number;
  tokensText: string;
  priceText: string;
  perMillion: number;
  /** A badge above the card ("Popular", "Best value"). */
  badge?: string;
  /** A savings line in place of a badge ("Save 29%"). */
  save?: string;
  popular: boolean;
}

export const PACK_CARDS: readonly PackCard[] = TOKEN_PACKS.map((pack) => {
  const saving = pack.badge?.startsWith("Save") ?? false;
  return {
    tokens: pack.tokens,
    tokensText: groupDots(pack.tokens),
    priceText: String(pack.priceSgd),
    perMillion: pricePerMillion(pack.priceSgd, pack.tokens),
    badge: saving ? undefined : pack.badge,
    save: saving ? pack.badge : undefined,
    popular: pack.badge === "Popular",
  };
});

export type PlanId = "free" | "lite" | "standard" | "pro";

export interface PlanTier {
  id: PlanId;
  priceSgd: number;
  tokensPerMonth: number;
  dailyCap: number;
  savingsPct?: number;
  badge?: string;
}

export const PLAN_TIERS: readonly PlanTier[] = [
  { id: "free", priceSgd: 0, tokensPerMonth: 600_000, dailyCap: 20_000 },
  { id: "lite", priceSgd: 6, tokensPerMonth: 1_000_000, dailyCap: 100_000, savingsPct: 67 },
  { id: "standard", priceSgd: 21, tokensPerMonth: 5_000_000, dailyCap: 300_000, savingsPct: 77, badge: "Best value" },
  { id: "pro", priceSgd: 89, tokensPerMonth: 20_000_000, dailyCap: 1_000_000, savingsPct: 75 },
];

/** English names of the plans, the fallbacks of "buytoken.sub.<id>.nm". */
export const PLAN_NAMES: Readonly<Record<PlanId, string>> = { free: "Free", lite: "Lite", standard: "Standard", pro: "Pro" };

export const BADGE_KEYS: Readonly<Record<string, string>> = {
  Popular: "buytoken.badge.popular",
  "Best value": "buytoken.badge.bestValue",
};

export const SAVE_KEYS: Readonly<Record<string, string>> = { "Save 29%": "buytoken.save.29" };

export type PaymentIcon = "card" | "phone" | "mark" | "wallet";

/** Labels are brand names and stay untranslated. */
export const PAYMENT_METHODS: readonly { label: string; icon: PaymentIcon }[] = [
  { label: "Visa / Mastercard", icon: "card" },
  { label: "Apple Pay / Google Pay", icon: "phone" },
  { label: "PayNow", icon: "mark" },
  { label: "GrabPay", icon: "wallet" },
];

export const PROMO_CODES: Readonly<Record<string, number>> = { KELP10: 10, FRESHGO: 15, HARBORS20: 20 };

export interface PromoState {
  state: "none" | "ok" | "err";
  code: string;
  pct: number;
}

export const NO_PROMO: PromoState = { state: "none", code: "", pct: 0 };

/** Checks a typed code against the local table: trimmed, upper-cased, exact. */
export function checkPromo(typed: string): PromoState {
  const code = typed.trim().toUpperCase();
  if (!code) return NO_PROMO;
  const pct = Object.hasOwn(PROMO_CODES, code) ? PROMO_CODES[code] : undefined;
  return pct === undefined ? { state: "err", code: "", pct: 0 } : { state: "ok", code, pct };
}

export interface OrderSummary {
  pkgText: string;
  tkText: string;
  cur: string;
  basePrice: number;
}

/** The whole number made of a price text's digits, 0 when it has none. */
export function basePriceOf(priceText: string): number {
  const digits = priceText.replace(/\D/g, "");
  return digits ? Number(digits) : 0;
}

export interface Totals {
  pct: number;
  discount: number;
  total: number;
}

/** Discount rounded to a whole number (halves upwards) and the total after it. */
export function orderTotals(basePrice: number, promo: PromoState): Totals {
  const pct = promo.state === "ok" ? promo.pct : 0;
  const discount = Math.round((basePrice * pct) / 100);
  return { pct, discount, total: basePrice - discount };
}
