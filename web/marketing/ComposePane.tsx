import { TypingIndicator } from "../foundation/components";
import { formatTokens } from "../foundation/format";
import { Icon } from "./icons";
import { MarketingSegmented } from "./MarketingSegmented";
import { BRIEF_MAX_CHARS, LANGUAGES, LENGTHS, PLATFORMS, TONES, type ComposeOptions, type PostRequest } from "./model";
import { estimatePostTokens } from "./prompts";
import type { MarketingSettings } from "./useMarketingSettings";
import type { MarketingText } from "./useMarketingText";

/** A drop-down of a value set; a stored value outside the set still shows, as itself. */
function ValueSelect({ id, options, value, onChange, labelFor }: { id: string; options: readonly string[]; value: string; onChange: (v: string) => void; labelFor: (v: string) => string }) {
  const all = options.includes(value) ? options : [...options, value];
  return (
    <select id={id} className="mksel" value={value} onChange={(event) => onChange(event.target.value)}>
      {all.map((option) => (
        <option key={option} value={option}>
          {labelFor(option)}
        </option>
      ))}
    </select>
  );
}

export function ComposePane({
  text,
  settings,
  request,
  generating,
  onGenerate,
}: {
  text: MarketingText;
  settings: MarketingSettings;
  request: PostRequest;
  generating: boolean;
  onGenerate: () => void;
}) {
  const { tr, value } = text;
  const { compose, setOption, brief, setBrief, leftOpen, setLeftOpen } = settings;
  const option = (field: keyof ComposeOptions) => (v: string) => setOption(field, v);

  return (
    <>
      <div className="ch">
        <button
          type="button"
          className={leftOpen ? "mkleft-toggle on" : "mkleft-toggle"}
          aria-pressed={leftOpen}
          title={tr("marketing.leftToggle")}
          aria-label={tr("marketing.leftToggle")}
          onClick={() => setLeftOpen(!leftOpen)}
        >
          <Icon name="panel" />
        </button>
        <div>
          <div className="chtitle">{value(compose.tpl)}</div>
          <div className="chsub">{tr("marketing.compose.sub")}</div>
        </div>
      </div>
      <div className="mkform">
        <div className="fld">
          <label htmlFor="mk-brief">
            {tr("marketing.field.brief")} <span className="req">*</span>
          </label>
          <textarea
            id="mk-brief"
            className="brief"
            value={brief}
            maxLength={BRIEF_MAX_CHARS}
            placeholder={tr("marketing.brief.placeholder")}
            onChange={(event) => setBrief(event.target.value)}
          />
          <div className="briefcount">
            {brief.length.toLocaleString("en-US")} / {BRIEF_MAX_CHARS.toLocaleString("en-US")}
          </div>
        </div>
        <div className="fld">
          <label>{tr("marketing.field.platform")}</label>
          <MarketingSegmented label={tr("marketing.field.platform")} options={PLATFORMS} value={compose.platform} onChange={option("platform")} labelFor={value} />
        </div>
        <div className="fld">
          <label>{tr("marketing.field.length")}</label>
          <MarketingSegmented label={tr("marketing.field.length")} options={LENGTHS} value={compose.length} onChange={option("length")} labelFor={value} />
        </div>
        <div className="fld">
          <label htmlFor="mk-tone">{tr("marketing.field.tone")}</label>
          <ValueSelect id="mk-tone" options={TONES} value={compose.tone} onChange={option("tone")} labelFor={value} />
        </div>
        <div className="fld">
          <label htmlFor="mk-lang">{tr("marketing.field.language")}</label>
          <ValueSelect id="mk-lang" options={LANGUAGES} value={compose.lang} onChange={option("lang")} labelFor={value} />
        </div>
      </div>
      <div className="mkfoot">
        <button type="button" className="genbtn" disabled={generating || !brief.trim()} onClick={onGenerate}>
          {generating ? (
            <TypingIndicator label={tr("marketing.generating")} />
          ) : (
            <>
              <Icon name="sparkle" />
              {tr("marketing.generate")}
            </>
          )}
        </button>
        <div className="estline">
          <Icon name="clock" />
          {tr("marketing.est.pre")} ~{formatTokens(estimatePostTokens(request))} {tr("marketing.unit.tokens")} · {tr("marketing.est.speed")}
        </div>
      </div>
    </>
  );
}
