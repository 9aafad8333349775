import { TypingIndicator } from "../foundation/components";
import { formatTokens } from "../foundation/format";
import type { VariantTag } from "./prompts";
import type { VariantState } from "./useGenerator";
import type { MarketingText } from "./useMarketingText";

export const VARIANT_TAGS: readonly VariantTag[] = ["B", "C"];

export function VariantCards({
  text,
  variants,
  available,
  estimate,
  copied,
  onGenerate,
  onCopy,
  onSave,
}: {
  text: MarketingText;
  variants: Record<VariantTag, VariantState>;
  /** Version A is shown, done, without error and not blank. */
  available: boolean;
  estimate: (tag: VariantTag) => number;
  copied: (tag: VariantTag) => boolean;
  onGenerate: (tag: VariantTag) => void;
  onCopy: (tag: VariantTag) => void;
  onSave: (tag: VariantTag) => void;
}) {
  const { tr } = text;
  const generate = tr("marketing.alt.generateVariant");
  return (
    <div className="altrow">
      <div className="althead">{tr("marketing.alt.title")}</div>
      {available ? null : <div className="althint">{tr("marketing.alt.hint")}</div>}
      {VARIANT_TAGS.map((tag) => {
        const v = variants[tag];
        const hasContent = v.content !== "";
        return (
          <div key={tag} className="altcard" data-tag={tag}>
            <span className="alttag">{tag}</span>
            <div className="altmain">
              {v.error ? (
                <div className="ax err">{v.error}</div>
              ) : hasContent ? (
                <div className="ax">{v.content}</div>
              ) : v.streaming ? (
                <TypingIndicator label={`${tr("marketing.alt.generatingPre")} ${tag}…`} />
              ) : (
                <div className="ax hint">
                  {tr("marketing.alt.emptyPre")} “{generate} {tag}” {tr("marketing.alt.emptyPost")}
                </div>
              )}
              <div className="altacts">
                <button type="button" className="abtn primary" disabled={!available || v.streaming} onClick={() => onGenerate(tag)}>
                  {v.streaming ? (
                    <TypingIndicator label={tr("marketing.generating")} />
                  ) : hasContent ? (
                    `${tr("marketing.regenerate")} ${tag}`
                  ) : (
                    `${generate} ${tag}`
                  )}
                </button>
                <button type="button" className={copied(tag) ? "abtn copied" : "abtn"} disabled={!hasContent || v.streaming} onClick={() => onCopy(tag)}>
                  {tr(copied(tag) ? "marketing.copied" : "marketing.copy")}
                </button>
                <button type="button" className="abtn" disabled={!hasContent || v.streaming || v.saved} onClick={() => onSave(tag)}>
                  {tr(v.saved ? "marketing.saved" : "marketing.save")}
                </button>
                {available && !v.streaming ? (
                  <span className="mini">
                    {tr("marketing.est.pre")} ~{formatTokens(estimate(tag))} {tr("marketing.unit.tokens")}
                  </span>
                ) : null}
              </div>
            </div>
          </div>
        );
      })}
    </div>
  );
}
