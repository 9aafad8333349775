import { useMemo } from "react";
import { fillPlaceholders, useI18n } from "../foundation/i18n";
import { STAGE_LABELS, type DealStage } from "./records";
import { CRM_TEXTS } from "./texts";

/** A count written with en-US digit grouping, or a figure already written (token counts). */
export type Figure = number | string;
export type CrmTr = (key: string, n?: Figure) => string;

/** The CRM table of the chosen language, then the English one, then the shared lookup. */
export interface CrmText {
  locale: string;
  tr: CrmTr;
  /** A key's text, with the English label as the last fallback. */
  label: (key: string, fallback: string) => string;
  stageLabel: (stage: DealStage) => string;
}

export function useCrmText(): CrmText {
  const { locale, t } = useI18n();
  return useMemo(() => {
    const lookup = (key: string, fallback?: string) => CRM_TEXTS[locale]?.[key] ?? CRM_TEXTS.en[key] ?? t(key, fallback);
    const tr: CrmTr = (key, n) => {
      const text = lookup(key);
      return n === undefined ? text : fillPlaceholders(text, { n: typeof n === "number" ? n.toLocaleString("en-US") : n });
    };
    const stageLabel = (stage: DealStage) => lookup(`crm.stage.${stage}`, STAGE_LABELS[stage]);
    return { locale, tr, label: lookup, stageLabel };
  }, [locale, t]);
}
