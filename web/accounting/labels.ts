import { INVALID_MONTH, monthAbbr, monthNumberText } from "./dates";
import type { DocType } from "./documents";
import { CATEGORY_KEYS, type VatRateOption } from "./transactions";
import type { Translate } from "./useAccountingText";

/** The month's short name in the chosen language ("Aug", "Thg 8"). */
export function monthShort(key: string, tr: Translate): string {
  return tr(`accounting.month.${monthAbbr(key).toLowerCase()}`);
}

/** "Aug 2026" for a scope month, or "Invalid date". */
export function monthLabel(key: string, tr: Translate): string {
  return key === INVALID_MONTH ? tr("accounting.month.invalid") : `${monthShort(key, tr)} ${key.slice(0, 4)}`;
}

/** "Month 8/2026", an option of the month filter. */
export function monthOptionLabel(key: string, tr: Translate): string {
  return `${tr("accounting.filter.month")} ${monthText(key)}`;
}

/** "8/2026" for a month key; any other stored text as it is. */
function monthText(key: string): string {
  return /^\d{4}-\d{2}$/.test(key) ? monthNumberText(key) : key;
}

/** "month 8/2026" or "Invalid date" after the count of the transaction card. */
export function cardMonthText(key: string, tr: Translate): string {
  if (key === INVALID_MONTH) return tr("accounting.month.invalid");
  return `${tr("accounting.tx.month")} ${monthText(key)}`;
}

export function categoryLabel(name: string, tr: Translate): string {
  const key = CATEGORY_KEYS[name];
  return key ? tr(`accounting.cat.${key}`) : name;
}

export function vatRateLabel(option: VatRateOption, tr: Translate): string {
  return option.value === 0 ? tr("accounting.tax.exempt") : option.label;
}

export function docTypeLabel(type: DocType, tr: Translate): string {
  return tr(type === "quote" ? "accounting.doc.quote" : "accounting.doc.invoice");
}
