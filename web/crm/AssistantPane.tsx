import { formatTokens } from "../foundation/format";
import type { AiAction } from "./aiPrompts";
import { AiBody, CloudTag, ScoreBadge, usedTokens } from "./aiView";
import { Icon, type IconName } from "./icons";
import { AI_ACTIONS, isIdle, type AiActionState } from "./useAiActions";
import type { CrmText } from "./useCrmText";

// Rows in the pane's order; bubbles follow AI_ACTIONS (summary, draft, score, next).
const ROWS: { action: AiAction; icon: IconName; title: string; sub: string }[] = [
  { action: "summary", icon: "lines", title: "crm.act.summarize", sub: "crm.act.summarizeSub" },
  { action: "draft", icon: "mail", title: "crm.act.draft", sub: "crm.act.draftSub" },
  { action: "score", icon: "star", title: "crm.ai.scoreLead", sub: "crm.act.scoreSub" },
  { action: "next", icon: "bolt", title: "crm.ai.suggestNext", sub: "crm.act.nextSub" },
];
const ROW_OF = Object.fromEntries(ROWS.map((row) => [row.action, row])) as Record<AiAction, (typeof ROWS)[number]>;

interface AssistantPaneProps {
  text: CrmText;
  hasContact: boolean;
  states: Record<AiAction, AiActionState>;
  estimates: Record<AiAction, string>;
  score: number | null;
  onRun: (action: AiAction) => void;
}

/** The four actions on the selected contact and their answers. */
export function AssistantPane({ text, hasContact, states, estimates, score, onRun }: AssistantPaneProps) {
  const { tr } = text;
  const allIdle = AI_ACTIONS.every((action) => isIdle(states[action]));

  const figure = (state: AiActionState, action: AiAction) => {
    if (state.loading) return tr("crm.act.running");
    const used = usedTokens(state);
    if (used) return tr("crm.act.tokUsed", formatTokens(used));
    return hasContact ? tr("crm.act.tokEst", estimates[action]) : "";
  };

  return (
    <aside className="ai crm-ai">
      <div className="aihead">
        <Icon name="assistant" />
        <span>
          CRM <b>{tr("crm.assistant.name")}</b>
        </span>
      </div>
      <div className="crm-acts">
        {ROWS.map(({ action, icon, title, sub }) => {
          const state = states[action];
          const off = !hasContact || state.loading;
          return (
            <button key={action} type="button" className={`crm-act${off ? " off" : ""}`} disabled={off} onClick={() => onRun(action)}>
              <span className="crm-acticon">
                <Icon name={icon} />
              </span>
              <span className="crm-acttext">
                <b>{tr(title)}</b>
                <small>{tr(sub)}</small>
              </span>
              <span className="crm-actfig">{figure(state, action)}</span>
            </button>
          );
        })}
      </div>
      <div className="thread">
        {allIdle ? (
          <div className="msg a">
            <div className="bub crm-hint">{tr(hasContact ? "crm.thread.hintSel" : "crm.thread.hintNone")}</div>
          </div>
        ) : (
          AI_ACTIONS.filter((action) => !isIdle(states[action])).map((action) => {
            const state = states[action];
            const used = usedTokens(state);
            return (
              <div key={action} className="msg a" data-action={action}>
                <div className="who">
                  <Icon name={ROW_OF[action].icon} />
                  {tr(ROW_OF[action].title)}
                  {action === "score" && <ScoreBadge score={score} label={text.label} />}
                  <CloudTag tr={tr} state={state} />
                </div>
                <div className="bub">
                  <AiBody tr={tr} state={state} />
                  {used > 0 && <div className="cost">{tr("crm.thread.costUsed", formatTokens(used))}</div>}
                </div>
              </div>
            );
          })
        )}
      </div>
      <div className="crm-localnote">
        <Icon name="shield" />
        {tr("crm.localnote")}
      </div>
    </aside>
  );
}
