// The AI box of the open note: one request at a time, dropped when the selection changes.
import { useCallback, useEffect, useRef, useState } from "react";
import { askAi } from "../../foundation/broker";
import { useTokens } from "../../foundation/tokens";
import { failureText, isAbort } from "../shared/time";
import type { TableText } from "../shared/useTableText";
import { EMPTY_NOTE_AI, NOTE_PROMPTS, NOTE_SYSTEM_PROMPT, type Note, type NoteAiKind, type NoteAiState } from "./notes";

function storedAnswer(note: Note | null): NoteAiState {
  if (!note?.summary) return EMPTY_NOTE_AI;
  return { text: note.summary, kind: note.summaryKind ?? "summary", streaming: false, error: null, tokens: 0 };
}

export function useNoteAi(note: Note | null, tr: TableText, saveAnswer: (id: string, patch: Partial<Note>) => void) {
  const { spend } = useTokens();
  const [ai, setAi] = useState<NoteAiState>(EMPTY_NOTE_AI);
  const pending = useRef<AbortController | null>(null);
  const noteRef = useRef(note);
  noteRef.current = note;
  const streaming = useRef(false);
  streaming.current = ai.streaming;

  const abort = useCallback(() => {
    pending.current?.abort();
    pending.current = null;
  }, []);

  // A new selection drops the running request and shows that note's stored answer.
  const noteId = note?.id ?? null;
  useEffect(() => {
    abort();
    setAi(storedAnswer(noteRef.current));
  }, [noteId, abort]);
  useEffect(() => abort, [abort]);

  const runNoteAi = useCallback(
    async (kind: NoteAiKind) => {
      const target = noteRef.current;
      if (!target || streaming.current) return;
      if (!target.body.trim()) {
        setAi({ ...EMPTY_NOTE_AI, kind, error: tr("notes.ai.needText") });
        return;
      }
      abort();
      const controller = new AbortController();
      pending.current = controller;
      const isCurrent = () => pending.current === controller;
      setAi({ text: "", kind, streaming: true, error: null, tokens: 0 });
      let collected = "";
      try {
        const result = await askAi(
          { question: NOTE_PROMPTS[kind], context: target.body, system: NOTE_SYSTEM_PROMPT },
          (chunk) => {
            if (!isCurrent()) return;
            collected += chunk;
            setAi((state) => ({ ...state, text: collected }));
          },
          controller.signal,
        );
        if (!isCurrent()) return;
        spend(result.tokensSpent);
        const text = collected || result.answer;
        setAi({ text, kind, streaming: false, error: null, tokens: result.tokensSpent });
        saveAnswer(target.id, { summary: text, summaryKind: kind });
      } catch (err) {
        if (!isCurrent() || isAbort(err)) return;
        setAi((state) => ({ ...state, streaming: false, error: failureText(err, tr("notes.ai.unknownError")) }));
      } finally {
        if (isCurrent()) pending.current = null;
      }
    },
    [abort, spend, tr, saveAnswer],
  );

  return { ai, runNoteAi };
}
