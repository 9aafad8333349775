import { TypingIndicator } from "../foundation/components";
import { formatTokens } from "../foundation/format";
import { Icon } from "./icons";
import { wordCount } from "./score";
import type { MarketingResult } from "./useGenerator";
import type { MarketingText } from "./useMarketingText";

export function ResultCard({
  text,
  result,
  estimate,
  copied,
  onCopy,
  onRegenerate,
  onExport,
}: {
  text: MarketingText;
  result: MarketingResult;
  estimate: number;
  copied: boolean;
  onCopy: () => void;
  onRegenerate: () => void;
  onExport: () => void;
}) {
  const { tr, value } = text;
  const { streaming } = result;
  return (
    <div className="rescard">
      <div className="resbar">
        <Icon name="facebook" />
        <span>
          {value(result.tpl)} · {value(result.length)}
        </span>
        <span className="vtag">{tr("marketing.variantA")}</span>
      </div>
      {result.error ? (
        <p className="restext err">{result.error}</p>
      ) : (
        <div className="restext">
          {result.content}
          {streaming && !result.content ? <TypingIndicator label={tr("marketing.meta.generating")} /> : null}
        </div>
      )}
      <div className="resmeta">
        <span>{tr("marketing.meta.cloud")}</span>
        <i className="dot" />
        <span>
          {streaming
            ? tr("marketing.meta.generating")
            : `${tr("marketing.meta.used")} ~${formatTokens(result.tokens)} ${tr("marketing.unit.tokens")}`}
        </span>
        <i className="dot" />
        <span>{tr("marketing.meta.zeroRetention")}</span>
        <i className="dot" />
        <span>
          {wordCount(result.content).toLocaleString("en-US")} {tr("marketing.unit.words")}
        </span>
      </div>
      <div className="resacts">
        <button type="button" className={copied ? "rbtn primary copied" : "rbtn primary"} onClick={onCopy}>
          <Icon name={copied ? "check" : "copy"} />
          {tr(copied ? "marketing.copied" : "marketing.copy")}
        </button>
        <button type="button" className="rbtn" disabled={streaming} onClick={onRegenerate}>
          <Icon name="refresh" />
          {tr("marketing.regenerate")}
        </button>
        <button type="button" className="rbtn" disabled={streaming || !result.content} onClick={onExport}>
          <Icon name="download" />
          {tr("marketing.export")}
        </button>
        {streaming ? null : (
          <span className="mini">
            {tr("marketing.est.pre")} ~{formatTokens(estimate)} {tr("marketing.unit.tokens")}
          </span>
        )}
      </div>
    </div>
  );
}
