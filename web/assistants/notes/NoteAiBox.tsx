import { TypingIndicator } from "../../foundation/components";
import { CheckIcon, SparkleIcon } from "../../foundation/shell";
import { CloudIcon, ListCheckIcon } from "../shared/icons";
import type { TableText } from "../shared/useTableText";
import type { NoteAiKind, NoteAiState } from "./notes";

interface NoteAiBoxProps {
  tr: TableText;
  locale: "en" | "vi";
  ai: NoteAiState;
  bodyBlank: boolean;
  onRun: (kind: NoteAiKind) => void;
}

export function NoteAiBox({ tr, locale, ai, bodyBlank, onRun }: NoteAiBoxProps) {
  const disabled = ai.streaming || bodyBlank;
  const running = (kind: NoteAiKind) => ai.streaming && ai.kind === kind;
  const showOutput = ai.text || ai.error || ai.streaming;
  return (
    <div className="nt-ai">
      <div className="nt-aihead">
        <span className="l">
          <SparkleIcon />
          {tr("notes.ai.assistant")}
        </span>
        <span className="badge">
          <CloudIcon />
          {tr("notes.ai.cloud")}
        </span>
      </div>
      <div className="nt-aiacts">
        <button type="button" className="nt-aibtn primary" disabled={disabled} onClick={() => onRun("summary")}>
          {running("summary") ? <TypingIndicator label={tr("notes.ai.summarizing")} /> : tr("notes.ai.summarize")}
        </button>
        <button type="button" className="nt-aibtn" disabled={disabled} onClick={() => onRun("actions")}>
          {running("actions") ? <TypingIndicator label={tr("notes.ai.working")} /> : tr("notes.ai.actions")}
        </button>
      </div>
      {showOutput ? (
        <div className="nt-aiout">
          <div className="nt-ailabel">
            {ai.kind === "actions" ? <ListCheckIcon /> : <SparkleIcon />}
            {ai.kind === "actions" ? tr("notes.ai.label.actions") : tr("notes.ai.label.summary")}
          </div>
          {ai.error ? (
            <div className="nt-aitext err">{ai.error}</div>
          ) : (
            <div className="nt-aitext">
              {ai.text}
              {ai.streaming ? <TypingIndicator label={tr("notes.ai.thinking")} /> : null}
            </div>
          )}
          {!ai.streaming && !ai.error && ai.tokens > 0 ? (
            <div className="nt-aicost">
              <CheckIcon />
              {tr("notes.ai.cost.pre")}
              {ai.tokens.toLocaleString(locale === "vi" ? "vi-VN" : "en-US")}
              {tr("notes.ai.cost.post")}
            </div>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}
