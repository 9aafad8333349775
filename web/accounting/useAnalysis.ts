import { useCallback, useEffect, useRef, useState } from "react";
import { askAi } from "../foundation/broker";
import { getSetting, setSetting } from "../foundation/storage";
import { useTokens } from "../foundation/tokens";
import { ANALYSIS_MAX_CHARS, type SavedAnalysis } from "./analysis";
import { NUMBER_FORMAT } from "./numbers";
import type { Translate } from "./useAccountingText";

const SETTING = "accounting.ai.lastAnalysis";

const isAbort = (err: unknown) => (err as { name?: unknown } | null)?.name === "AbortError";

/** One AI assessment at a time over the given context; the last answer is kept in a setting. */
export function useAnalysis(context: string, tr: Translate) {
  const { spend } = useTokens();
  const [text, setText] = useState("");
  const [running, setRunning] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [cost, setCost] = useState<string | null>(null);
  const [model, setModel] = useState<string | null>(null);
  const controller = useRef<AbortController | null>(null);
  const runningRef = useRef(false);

  useEffect(() => {
    let alive = true;
    void getSetting<SavedAnalysis | null>(SETTING, null).then((saved) => {
      if (!alive || !saved || typeof saved !== "object") return;
      if (typeof saved.text === "string") setText((shown) => shown || saved.text);
      if (typeof saved.model === "string") setModel((m) => m ?? saved.model);
      if (typeof saved.cost === "string") setCost((c) => c ?? saved.cost);
    });
    return () => {
      alive = false;
      // Leaving the view ends the request silently.
      controller.current?.abort();
    };
  }, []);

  const runAnalysis = useCallback(async () => {
    if (runningRef.current) return;
    runningRef.current = true;
    controller.current?.abort();
    const ctl = new AbortController();
    controller.current = ctl;
    setRunning(true);
    setText("");
    setError(null);
    setCost(null);
    setModel(null);
    let received = "";
    try {
      const result = await askAi(
        { question: tr("accounting.ai.promptQuestion"), context, system: tr("accounting.ai.promptSystem") },
        (chunk: string) => {
          received += chunk;
          if (!ctl.signal.aborted) setText(received);
        },
        ctl.signal,
      );
      if (ctl.signal.aborted) return;
      spend(result.tokensSpent);
      const answer = received || result.answer;
      const costLine = `${tr("accounting.ai.processedIn")}${NUMBER_FORMAT.format(result.tokensSpent)}${tr("accounting.ai.tokensSuffix")}`;
      setText(answer);
      setModel(result.model);
      setCost(costLine);
      const saved: SavedAnalysis = { text: answer.slice(0, ANALYSIS_MAX_CHARS), model: result.model, cost: costLine, ts: Date.now() };
      void setSetting(SETTING, saved);
    } catch (err) {
      if (!ctl.signal.aborted && !isAbort(err)) {
        setError(err instanceof Error && err.message ? err.message : tr("accounting.ai.unknownError"));
      }
    } finally {
      if (controller.current === ctl) controller.current = null;
      runningRef.current = false;
      setRunning(false);
    }
  }, [context, spend, tr]);

  return { text, running, error, cost, model, runAnalysis };
}
