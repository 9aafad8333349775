import { ACCOUNTING_TEXTS } from "./accounting/texts";
import { APPS_TEXTS } from "./foundation/catalogue/texts";
import type { NamedTextTable } from "./foundation/i18n/types";

// The module text tables, in merge order (a later table wins on a clash): settings, accounting,
// crm, files, chat, marketing, email, apps, referral, notes, translate, buytoken.
// Each module adds its own `texts.ts` ({en, vi}) and one line here.
export const MODULE_TEXT_TABLES: readonly NamedTextTable[] = [
  { name: "accounting", texts: ACCOUNTING_TEXTS },
  { name: "apps", texts: APPS_TEXTS },
];
