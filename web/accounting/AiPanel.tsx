import { TypingIndicator } from "../foundation/components";
import { Icon } from "./icons";
import type { Translate } from "./useAccountingText";
import { formatCount } from "./numbers";

interface Props {
  tr: Translate;
  count: number;
  text: string;
  running: boolean;
  error: string | null;
  cost: string | null;
  model: string | null;
  onRun: () => void;
}

/** The accounting assistant beside the transaction table. */
export function AiPanel({ tr, count, text, running, error, cost, model, onRun }: Props) {
  const analyze = tr("accounting.ai.analyzeBtn");
  let bubble;
  if (error) bubble = <div className="aierr">{error}</div>;
  else if (text)
    bubble = (
      <>
        <div className="aitext">{text}</div>
        {cost && <div className="cost">{cost}</div>}
      </>
    );
  else if (running) bubble = <TypingIndicator label={tr("accounting.ai.analyzingFigures")} />;
  else
    bubble = (
      <>
        {tr("accounting.ai.introBefore")} <b>{formatCount(count)}</b> {tr("accounting.ai.introMid")} <b>{analyze}</b> {tr("accounting.ai.introAfter")}
      </>
    );

  return (
    <aside className="ai acct-ai">
      <div className="aihead">
        <Icon name="spark" />
        <b>{tr("accounting.ai.title")}</b>
        <span className="tagm cloud aimodel">Cloud · {model || tr("accounting.ai.modelPending", undefined, "AI model")}</span>
      </div>
      <div className="thread">
        <div className="msg a">
          <div className="who">
            {tr("accounting.ai.assistant")} · <span className="tagm cloud">Cloud</span>
          </div>
          <div className="bub" data-testid="ai-bubble">{bubble}</div>
        </div>
      </div>
      <div className="comp">
        <button type="button" className="tbtn primary aibtn" disabled={running} onClick={onRun}>
          {running ? tr("accounting.ai.analyzing") : analyze}
        </button>
        <div className="ainote">
          <Icon name="cloud" /> {tr("accounting.ai.cloudNote")}
        </div>
      </div>
    </aside>
  );
}
