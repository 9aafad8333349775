import { ACCOUNTING_TEXTS } from "./accounting/texts";
import { CHAT_TEXTS } from "./assistants/chat/texts";
import { NOTES_TEXTS } from "./assistants/notes/texts";
import { TRANSLATE_TEXTS } from "./assistants/translate/texts";
import { CRM_TEXTS } from "./crm/texts";
import { EMAIL_TEXTS } from "./email/texts";
import { FILES_TEXTS } from "./files/texts";
import { MARKETING_TEXTS } from "./marketing/texts";
import { APPS_TEXTS } from "./foundation/catalogue/texts";
import type { NamedTextTable } from "./foundation/i18n/types";
import { SETTINGS_TEXTS } from "./settings/texts";
import { BUYTOKEN_TEXTS } from "./tokens/buy/texts";
import { REFERRAL_TEXTS } from "./tokens/referral/texts";

// The module text tables, in merge order (a later table wins on a clash): settings, accounting,
// crm, files, chat, marketing, email, apps, referral, notes, translate, buytoken.
// Each module adds its own `texts.ts` ({en, vi}) and one line here.
export const MODULE_TEXT_TABLES: readonly NamedTextTable[] = [
  { name: "settings", texts: SETTINGS_TEXTS },
  { name: "accounting", texts: ACCOUNTING_TEXTS },
  { name: "crm", texts: CRM_TEXTS },
  { name: "files", texts: FILES_TEXTS },
  { name: "chat", texts: CHAT_TEXTS },
  { name: "marketing", texts: MARKETING_TEXTS },
  { name: "email", texts: EMAIL_TEXTS },
  { name: "apps", texts: APPS_TEXTS },
  { name: "referral", texts: REFERRAL_TEXTS },
  { name: "notes", texts: NOTES_TEXTS },
  { name: "translate", texts: TRANSLATE_TEXTS },
  { name: "buytoken", texts: BUYTOKEN_TEXTS },
];
