import { useCallback, useEffect, useRef } from "react";
import { askAi, type AiRequest } from "../foundation/broker";
import { useTokens } from "../foundation/tokens";

export interface EmailAiOutcome {
  ok: boolean;
  text: string;
  tokens?: number;
  error?: string;
}

export const costLine = (tokens: number) => `Processed on the cloud · ~${tokens.toLocaleString("en-US")} tokens · zero-retention`;

/**
 * The one path of the view's AI requests. Each runs with its own abort signal; an aborted one
 * reports nothing, and every request still running is aborted when the view goes away.
 */
export function useEmailAi() {
  const { spend } = useTokens();
  const running = useRef(new Set<AbortController>());

  useEffect(() => {
    const list = running.current;
    return () => {
      for (const controller of list) controller.abort();
      list.clear();
    };
  }, []);

  return useCallback(
    (request: AiRequest, onText: (text: string) => void, onDone: (outcome: EmailAiOutcome) => void): AbortController => {
      const controller = new AbortController();
      running.current.add(controller);
      let acc = "";
      void askAi(
        request,
        (chunk) => {
          if (controller.signal.aborted) return;
          acc += chunk;
          onText(acc);
        },
        controller.signal,
      )
        .then((result) => {
          if (controller.signal.aborted) return;
          spend(result.tokensSpent);
          onDone({ ok: true, text: acc || result.answer, tokens: result.tokensSpent });
        })
        .catch((err: unknown) => {
          if (controller.signal.aborted) return;
          const message = err instanceof Error && err.message ? err.message : "Unknown error.";
          onDone({ ok: false, text: acc, error: message });
        })
        .finally(() => running.current.delete(controller));
      return controller;
    },
    [spend],
  );
}
