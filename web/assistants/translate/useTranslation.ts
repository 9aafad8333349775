// One translation at a time; a finished one goes into the local history.
import { useCallback, useEffect, useRef, useState } from "react";
import { askAi } from "../../foundation/broker";
import { makeId } from "../../foundation/format";
import { useTokens } from "../../foundation/tokens";
import { failureText, isAbort } from "../shared/time";
import {
  buildTranslatePrompt,
  HISTORY_INPUT_LIMIT,
  TRANSLATE_UNKNOWN_ERROR,
  TRANSLATOR_SYSTEM_PROMPT,
  type TranslationEntry,
  type TranslationResult,
} from "./translate";

export function useTranslation(addEntry: (entry: TranslationEntry) => void) {
  const { spend } = useTokens();
  const [result, setResult] = useState<TranslationResult | null>(null);
  const pending = useRef<AbortController | null>(null);

  const abort = useCallback(() => {
    pending.current?.abort();
    pending.current = null;
  }, []);
  useEffect(() => abort, [abort]);

  const runTranslation = useCallback(
    async (sourceText: string, source: string, target: string) => {
      const text = sourceText.trim();
      if (!text || pending.current) return;
      const controller = new AbortController();
      pending.current = controller;
      const isCurrent = () => pending.current === controller;
      setResult({ id: null, source, target, output: "", tokens: 0, streaming: true, error: null });
      let collected = "";
      try {
        const answer = await askAi(
          { question: buildTranslatePrompt(target, source), context: text, system: TRANSLATOR_SYSTEM_PROMPT, noLangRule: true },
          (chunk) => {
            if (!isCurrent()) return;
            collected += chunk;
            setResult((r) => (r ? { ...r, output: collected } : r));
          },
          controller.signal,
        );
        if (!isCurrent()) return;
        spend(answer.tokensSpent);
        const output = collected || answer.answer;
        const entry: TranslationEntry = {
          id: makeId("tr"),
          source,
          target,
          input: text.slice(0, HISTORY_INPUT_LIMIT),
          output,
          tokens: answer.tokensSpent,
          createdAt: Date.now(),
        };
        addEntry(entry);
        setResult({ id: entry.id, source, target, output, tokens: entry.tokens, streaming: false, error: null });
      } catch (err) {
        if (!isCurrent() || isAbort(err)) return;
        setResult((r) => (r ? { ...r, streaming: false, error: failureText(err, TRANSLATE_UNKNOWN_ERROR) } : r));
      } finally {
        if (isCurrent()) pending.current = null;
      }
    },
    [addEntry, spend],
  );

  const showEntry = useCallback(
    (entry: TranslationEntry) => {
      abort();
      const { id, source, target, output, tokens } = entry;
      setResult({ id, source, target, output, tokens, streaming: false, error: null });
    },
    [abort],
  );

  return { result, setResult, runTranslation, showEntry };
}
