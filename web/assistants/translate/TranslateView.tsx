// Translate: the source and output panes, the language controls and the local history.
import { TypingIndicator } from "../../foundation/components";
import { estimateTokens, formatTokens } from "../../foundation/format";
import { CheckIcon, TranslateIcon } from "../../foundation/shell";
import "../assistants.css";
import { ClockIcon, CopyIcon, SwapIcon, WarningIcon } from "../shared/icons";
import { wordCount } from "../shared/time";
import { useCleanCollection } from "../shared/useCleanCollection";
import { useTableText, type TableText } from "../shared/useTableText";
import { HistoryPanel } from "./HistoryPanel";
import { TRANSLATE_TEXTS } from "./texts";
import { AUTO_DETECT, cleanEntry, SOURCE_LANGUAGES, TARGET_LANGUAGES, type TranslationEntry, type TranslationResult } from "./translate";
import { useCopyStatus } from "./useCopyStatus";
import { useTranslateSettings } from "./useTranslateSettings";
import { useTranslation } from "./useTranslation";

const NO_ENTRIES: TranslationEntry[] = [];

export function TranslateView() {
  const { tr } = useTableText(TRANSLATE_TEXTS);
  const history = useCleanCollection<TranslationEntry>("translate.history", NO_ENTRIES, cleanEntry);
  const { text, setText, source, setSource, target, setTarget } = useTranslateSettings();
  const { result, setResult, runTranslation, showEntry } = useTranslation(history.add);
  const { status: copyStatus, copy } = useCopyStatus();

  const running = result?.streaming === true;
  const canSwap = source !== AUTO_DETECT;
  const hasOutput = !!result && !running && result.output.trim() !== "";

  const swapLanguages = () => {
    if (!canSwap) return;
    setSource(target);
    setTarget(source);
    if (hasOutput && !result.error) setText(result.output);
  };

  const deleteEntry = (id: string) => {
    history.remove(id);
    if (result?.id === id) setResult(null);
  };

  return (
    <div className="view translate-view">
      <div className="trwrap">
        <div className="trmain">
          <header className="modhead">
            <TranslateIcon />
            <b>{tr("translate.header")}</b>
            <span className="sub">{tr("translate.subtitle")}</span>
          </header>
          <div className="trctl">
            <label className="trfld">
              <span className="trlbl">{tr("translate.from")}</span>
              <select className="trsel" value={source} onChange={(e) => setSource(e.target.value)}>
                {SOURCE_LANGUAGES.map((lang) => (
                  <option key={lang} value={lang}>
                    {lang === AUTO_DETECT ? tr("translate.lang.any") : lang}
                  </option>
                ))}
              </select>
            </label>
            <button
              type="button"
              className="trswap"
              disabled={!canSwap}
              title={canSwap ? tr("translate.swap.enabled") : tr("translate.swap.disabled")}
              aria-label={tr("translate.swap.aria")}
              onClick={swapLanguages}
            >
              <SwapIcon />
            </button>
            <label className="trfld">
              <span className="trlbl">{tr("translate.to")}</span>
              <select className="trsel" value={target} onChange={(e) => setTarget(e.target.value)}>
                {TARGET_LANGUAGES.map((lang) => (
                  <option key={lang} value={lang}>
                    {lang}
                  </option>
                ))}
              </select>
            </label>
          </div>
          <div className="trpanes">
            <div className="trpane">
              <div className="trpanehd">
                <span>{tr("translate.source.label")}</span>
                <span className="trcount">{sourceCount(tr, text)}</span>
              </div>
              <textarea
                className="trinput"
                value={text}
                placeholder={tr("translate.source.placeholder")}
                aria-label={tr("translate.source.label")}
                onChange={(e) => setText(e.target.value)}
              />
            </div>
            <div className="trpane">
              <div className="trpanehd">
                <span>{tr("translate.output.label")}</span>
                <span className="trbadge">{tr("translate.badge.cloud")}</span>
              </div>
              <div className="troutput">{result ? <ResultBody tr={tr} result={result} /> : <EmptyOutput tr={tr} />}</div>
            </div>
          </div>
          <div className="trfoot">
            <button
              type="button"
              className="trgo"
              disabled={!text.trim() || running}
              onClick={() => void runTranslation(text, source, target)}
            >
              {running ? tr("translate.action.translating") : tr("translate.action.translate")}
            </button>
            <button
              type="button"
              className={`trbtn${copyStatus === "ok" ? " ok" : copyStatus === "fail" ? " bad" : ""}`}
              disabled={!hasOutput}
              title={copyStatus === "fail" ? tr("translate.copyFailed.hint") : undefined}
              onClick={() => result && void copy(result.output)}
            >
              {copyStatus === "ok" ? <CheckIcon /> : copyStatus === "fail" ? <WarningIcon /> : <CopyIcon />}
              {copyStatus === "ok" ? tr("translate.copied") : copyStatus === "fail" ? tr("translate.copyFailed") : tr("translate.copy")}
            </button>
            {copyStatus === "fail" ? <span className="trcopyerr">{tr("translate.copyFailed.hint")}</span> : null}
            <span className="trestline">
              <ClockIcon />
              {tr("translate.estline")}
            </span>
          </div>
        </div>
        <HistoryPanel
          tr={tr}
          loading={history.loading}
          entries={history.items}
          shownId={result?.id ?? null}
          onOpen={(entry) => {
            showEntry(entry);
            setText(entry.input);
            setSource(entry.source);
            setTarget(entry.target);
          }}
          onDelete={deleteEntry}
        />
      </div>
    </div>
  );
}

function sourceCount(tr: TableText, text: string): string {
  const chars = `${text.length.toLocaleString("en-US")} ${tr("translate.count.chars")}`;
  if (!text.length) return chars;
  const est = formatTokens(estimateTokens({ inputChars: text.length }));
  return `${chars} · ${tr("translate.count.est")}${est} ${tr("translate.count.tokens")}`;
}

function EmptyOutput({ tr }: { tr: TableText }) {
  return (
    <div className="trempty">
      <span className="trempty-ic">
        <TranslateIcon />
      </span>
      <div className="tret">{tr("translate.empty.title")}</div>
      <div className="tres">
        {tr("translate.empty.descPre")} <b>{tr("translate.action.translate")}</b>.
      </div>
    </div>
  );
}

function ResultBody({ tr, result }: { tr: TableText; result: TranslationResult }) {
  if (result.error) return <div className="trerr">{result.error}</div>;
  const sourceName = result.source === AUTO_DETECT ? tr("translate.meta.sourceUnset") : result.source;
  return (
    <>
      <div className="trotext">
        {result.output}
        {result.streaming ? <TypingIndicator label={tr("translate.action.translating")} /> : null}
      </div>
      <div className="trometa">
        <span>
          {sourceName} → {result.target}
        </span>
        <span className="trdot" />
        <span>
          {result.streaming
            ? tr("translate.meta.translating")
            : `${tr("translate.meta.used")}${formatTokens(result.tokens)} ${tr("translate.meta.tokens")}`}
        </span>
        <span className="trdot" />
        <span>
          {wordCount(result.output)} {tr("translate.meta.words")}
        </span>
        <span className="trdot" />
        <span>{tr("translate.meta.zeroRetention")}</span>
      </div>
    </>
  );
}
