import { useCallback, useEffect, useRef, useState } from "react";
import { askAi } from "../foundation/broker";
import { useTokens } from "../foundation/tokens";
import { AI_FIELDS, AI_PROMPTS, CRM_SYSTEM_PROMPT, buildContactContext, type AiAction } from "./aiPrompts";
import { CRM_TEXT_LIMIT } from "./filters";
import type { CrmContact } from "./records";

export interface AiActionState {
  text: string;
  loading: boolean;
  error: string | null;
  done: boolean;
  model?: string;
  tokens?: number;
}

export const AI_ACTION_IDLE: AiActionState = { text: "", loading: false, error: null, done: false };

export const AI_ACTIONS: readonly AiAction[] = ["summary", "draft", "score", "next"];

export function isIdle(state: AiActionState): boolean {
  return !state.loading && !state.text && !state.error;
}

type States = Record<AiAction, AiActionState>;

function storedStates(contact: CrmContact | null): States {
  const states = {} as States;
  for (const action of AI_ACTIONS) {
    const stored = contact?.[AI_FIELDS[action]];
    states[action] = typeof stored === "string" && stored ? { ...AI_ACTION_IDLE, done: true, text: stored } : AI_ACTION_IDLE;
  }
  return states;
}

const isAbort = (err: unknown) => (err as { name?: unknown } | null)?.name === "AbortError";

/**
 * The four AI actions on the selected contact, each with its own state and abort controller.
 * Selecting another contact or leaving the view aborts them all; an aborted request leaves no trace.
 */
export function useAiActions(contact: CrmContact | null, save: (id: string, patch: Partial<CrmContact>) => void) {
  const { spend } = useTokens();
  const [states, setStates] = useState<States>(() => storedStates(contact));
  const controllers = useRef<Partial<Record<AiAction, AbortController>>>({});
  const loading = useRef(new Set<AiAction>());
  const contactRef = useRef(contact);
  contactRef.current = contact;
  const selectedId = contact?.id ?? null;

  const abortAll = useCallback(() => {
    for (const action of AI_ACTIONS) controllers.current[action]?.abort();
    controllers.current = {};
    loading.current.clear();
  }, []);

  useEffect(() => {
    abortAll();
    setStates(storedStates(contactRef.current));
  }, [selectedId, abortAll]);

  useEffect(() => abortAll, [abortAll]);

  const put = (action: AiAction, state: AiActionState) => setStates((all) => ({ ...all, [action]: state }));

  const run = useCallback(
    async (action: AiAction) => {
      const target = contactRef.current;
      if (!target || loading.current.has(action)) return;
      controllers.current[action]?.abort();
      const controller = new AbortController();
      controllers.current[action] = controller;
      loading.current.add(action);
      const mine = () => controllers.current[action] === controller;
      put(action, { ...AI_ACTION_IDLE, loading: true });
      let received = "";
      try {
        const result = await askAi(
          { question: AI_PROMPTS[action], context: buildContactContext(target), system: CRM_SYSTEM_PROMPT },
          (piece) => {
            if (!mine()) return;
            received += piece;
            put(action, { ...AI_ACTION_IDLE, loading: true, text: received });
          },
          controller.signal,
        );
        if (!mine()) return;
        spend(result.tokensSpent);
        const text = received || result.answer;
        put(action, { text, loading: false, error: null, done: true, model: result.model, tokens: result.tokensSpent });
        save(target.id, { [AI_FIELDS[action]]: text.slice(0, CRM_TEXT_LIMIT) });
      } catch (err) {
        if (isAbort(err) || !mine()) return;
        put(action, { ...AI_ACTION_IDLE, error: err instanceof Error ? err.message : "Unknown error." });
      } finally {
        if (mine()) {
          delete controllers.current[action];
          loading.current.delete(action);
        }
      }
    },
    [spend, save],
  );

  return { states, run };
}
