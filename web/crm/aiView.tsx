// Pieces the lead card and the assistant pane share: the answer body and the action button.
import type { CSSProperties } from "react";
import { TypingIndicator } from "../foundation/components";
import { leadBadgeKey, leadBadgeLabel } from "./aiPrompts";
import type { AiActionState } from "./useAiActions";
import type { CrmTr } from "./useCrmText";

export function ScoreBadge({ score, label }: { score: number | null; label: (key: string, fallback: string) => string }) {
  if (score === null) return null;
  const key = leadBadgeKey(score);
  return <span className={`crm-badge ${key.split(".")[2]}`}>{label(key, leadBadgeLabel(score))}</span>;
}

/** The error, the typing indicator while nothing has arrived, the answer, or the hint. */
export function AiBody({ tr, state, hint }: { tr: CrmTr; state: AiActionState; hint?: string }) {
  if (state.error) return <div className="crm-aibody err">{state.error}</div>;
  if (state.loading && !state.text) return <TypingIndicator label={tr("crm.ai.analyzing")} />;
  if (state.text) return <div className="crm-aibody">{state.text}</div>;
  return hint ? <div className="crm-aibody hint">{hint}</div> : null;
}

export function AiButton({ tr, state, idle, again, onRun }: { tr: CrmTr; state: AiActionState; idle: string; again: string; onRun: () => void }) {
  return (
    <button type="button" className="dbtn primary" disabled={state.loading} onClick={onRun}>
      {state.loading ? <TypingIndicator label={tr("crm.ai.analyzing")} /> : state.done ? again : idle}
    </button>
  );
}

export function CloudTag({ tr, state }: { tr: CrmTr; state: AiActionState }) {
  if (!state.done || !state.model) return null;
  return <span className="tagm cloud">{`${tr("crm.cloud")} · ${state.model}`}</span>;
}

export const usedTokens = (state: AiActionState) => (state.done && state.tokens && state.tokens > 0 ? state.tokens : 0);

export function gaugeStyle(score: number | null): CSSProperties {
  const pct = score ?? 0;
  return { background: `conic-gradient(var(--amber) 0% ${pct}%, var(--panel-2) ${pct}% 100%)` };
}
