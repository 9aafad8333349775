import { formatTokens } from "../foundation/format";
import { AiBody, AiButton, CloudTag, ScoreBadge, gaugeStyle, usedTokens } from "./aiView";
import { Icon } from "./icons";
import type { AiActionState } from "./useAiActions";
import type { CrmText } from "./useCrmText";

interface LeadCardProps {
  text: CrmText;
  score: AiActionState;
  next: AiActionState;
  value: number | null;
  estimate: string;
  onScore: () => void;
  onNext: () => void;
}

/** The score gauge and its answer, the suggested next action, and what scoring costs. */
export function LeadCard({ text, score, next, value, estimate, onScore, onNext }: LeadCardProps) {
  const { tr } = text;
  const used = usedTokens(score);
  return (
    <div className="crm-lead">
      <div className="crm-leadtop">
        <div className="crm-gauge" style={gaugeStyle(value)} data-score={value ?? ""}>
          <div className="crm-gaugein">
            <b>{value ?? "—"}</b>
            <small>/100</small>
          </div>
        </div>
        <div className="crm-leadmain">
          <div className="crm-leadtitle">
            <Icon name="star" />
            {tr("crm.ai.leadScore")}
            <ScoreBadge score={value} label={text.label} />
            <CloudTag tr={tr} state={score} />
            <span className="spacer" />
            <AiButton tr={tr} state={score} idle={tr("crm.ai.scoreLead")} again={tr("crm.ai.rescore")} onRun={onScore} />
          </div>
          <AiBody tr={tr} state={score} hint={tr("crm.ai.scoreHint")} />
        </div>
      </div>
      <div className="crm-next">
        <span className="crm-nexticon">
          <Icon name="bolt" />
        </span>
        <div className="crm-nextmain">
          <div className="crm-nexttitle">{tr("crm.ai.nextTitle")}</div>
          <AiBody tr={tr} state={next} hint={tr("crm.ai.nextHint")} />
        </div>
        <AiButton tr={tr} state={next} idle={tr("crm.ai.suggestNext")} again={tr("crm.ai.suggestAgain")} onRun={onNext} />
      </div>
      <div className="crm-cost">
        <Icon name="shield" />
        {used ? tr("crm.ai.costUsed", formatTokens(used)) : estimate ? tr("crm.ai.costEst", estimate) : tr("crm.ai.costIdle")}
      </div>
    </div>
  );
}
