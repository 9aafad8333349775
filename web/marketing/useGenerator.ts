// Version A and the variants B and C: one request of each kind at a time, each with its own abort
// handle. Every generated text goes straight into the history as a draft.
import { useCallback, useEffect, useRef, useState } from "react";
import { askAi } from "../foundation/broker";
import { makeId } from "../foundation/format";
import type { Collection } from "../foundation/hooks";
import { isStoreLocked } from "../foundation/storage";
import { titleFromBrief, todayTimeLabel } from "./labels";
import type { MarketingOutput, PostRequest } from "./model";
import { buildPostPrompt, buildVariantPrompt, variantContext, type VariantTag } from "./prompts";

/** The shown version A (view state, not stored). */
export interface MarketingResult {
  /** The history row once saved. */
  id?: string;
  title: string;
  tpl: string;
  channel: string;
  length: string;
  content: string;
  tokens: number;
  streaming: boolean;
  error: string | null;
  brief: string;
  tone: string;
  lang: string;
}

export interface VariantState {
  content: string;
  tokens: number;
  streaming: boolean;
  error: string | null;
  saved: boolean;
}

export const EMPTY_VARIANT: VariantState = { content: "", tokens: 0, streaming: false, error: null, saved: false };
const EMPTY_VARIANTS: Record<VariantTag, VariantState> = { B: EMPTY_VARIANT, C: EMPTY_VARIANT };

export type DraftFeedback = "exists" | "saved";

/** The request a result was made from, with the compose form filling what the result lacks. */
export function requestFromResult(result: MarketingResult, compose: PostRequest): PostRequest {
  return {
    tpl: result.tpl,
    brief: result.brief || compose.brief,
    platform: result.channel,
    length: result.length,
    tone: result.tone || compose.tone,
    lang: result.lang || compose.lang,
  };
}

const errorMessage = (err: unknown) => (err instanceof Error ? err.message : "Unknown error.");

type Draft = Omit<MarketingOutput, "id" | "st" | "stLabel" | "when" | "createdAt">;

export function useGenerator(outputs: Collection<MarketingOutput>, compose: PostRequest, spend: (tokens: number) => void) {
  const [result, setResultState] = useState<MarketingResult | null>(null);
  const [variants, setVariantsState] = useState(EMPTY_VARIANTS);
  const resultRef = useRef(result);
  const variantsRef = useRef(variants);
  const running = useRef<Partial<Record<"A" | VariantTag, AbortController>>>({});
  const latest = useRef({ outputs, compose, spend });
  latest.current = { outputs, compose, spend };

  const setResult = useCallback((next: MarketingResult | null) => {
    resultRef.current = next;
    setResultState(next);
  }, []);
  const patchResult = useCallback(
    (patch: Partial<MarketingResult>) => resultRef.current && setResult({ ...resultRef.current, ...patch }),
    [setResult],
  );
  const setVariant = useCallback((tag: VariantTag, patch: Partial<VariantState>) => {
    variantsRef.current = { ...variantsRef.current, [tag]: { ...variantsRef.current[tag], ...patch } };
    setVariantsState(variantsRef.current);
  }, []);

  /** Adds a draft to the history; answers its id, or null when the locked store refused it. */
  const addOutput = useCallback((draft: Draft): string | null => {
    const now = Date.now();
    const output: MarketingOutput = { id: makeId("mk"), ...draft, st: "dft", stLabel: "Draft", when: todayTimeLabel(new Date(now)), createdAt: now };
    const refused = isStoreLocked();
    latest.current.outputs.add(output);
    return refused ? null : output.id;
  }, []);

  /** Starts a request of one kind, aborting the earlier one of that kind. */
  const start = useCallback((kind: "A" | VariantTag) => {
    running.current[kind]?.abort();
    const ctl = new AbortController();
    running.current[kind] = ctl;
    return {
      ctl,
      done: () => {
        if (running.current[kind] === ctl) delete running.current[kind];
      },
    };
  }, []);

  const resetVariants = useCallback(() => {
    running.current.B?.abort();
    running.current.C?.abort();
    variantsRef.current = EMPTY_VARIANTS;
    setVariantsState(EMPTY_VARIANTS);
  }, []);

  const generatePost = useCallback(
    async (request: PostRequest, title: string) => {
      if (resultRef.current?.streaming) return;
      const { ctl, done } = start("A");
      resetVariants();
      const { tpl, brief, platform: channel, length, tone, lang } = request;
      setResult({ title, tpl, channel, length, content: "", tokens: 0, streaming: true, error: null, brief, tone, lang });
      let received = "";
      try {
        const answer = await askAi(
          { question: buildPostPrompt(request) },
          (text) => {
            if (ctl.signal.aborted) return;
            received = text;
            patchResult({ content: text });
          },
          ctl.signal,
        );
        if (ctl.signal.aborted) return;
        latest.current.spend(answer.tokensSpent);
        const content = received || answer.answer;
        const id = addOutput({ title, tpl, channel, length, tone, lang, content, brief, tokens: answer.tokensSpent });
        patchResult({ id: id ?? undefined, content, tokens: answer.tokensSpent, streaming: false });
      } catch (err) {
        if (!ctl.signal.aborted) patchResult({ streaming: false, error: errorMessage(err) });
      } finally {
        done();
      }
    },
    [start, resetVariants, setResult, patchResult, addOutput],
  );

  const generateFromCompose = useCallback(() => {
    const request = latest.current.compose;
    return generatePost(request, titleFromBrief(request.brief, request.tpl));
  }, [generatePost]);

  const regeneratePost = useCallback(() => {
    const shown = resultRef.current;
    if (!shown || shown.streaming) return Promise.resolve();
    return generatePost(requestFromResult(shown, latest.current.compose), shown.title);
  }, [generatePost]);

  const generateVariant = useCallback(
    async (tag: VariantTag) => {
      const shown = resultRef.current;
      if (!shown || shown.streaming || !shown.content.trim() || variantsRef.current[tag].streaming) return;
      const { ctl, done } = start(tag);
      setVariant(tag, { ...EMPTY_VARIANT, streaming: true });
      const request = requestFromResult(shown, latest.current.compose);
      let received = "";
      try {
        const answer = await askAi(
          { question: buildVariantPrompt(request, tag), context: variantContext(shown.content) },
          (text) => {
            if (ctl.signal.aborted) return;
            received = text;
            setVariant(tag, { content: text });
          },
          ctl.signal,
        );
        if (ctl.signal.aborted) return;
        latest.current.spend(answer.tokensSpent);
        const content = received || answer.answer;
        const id = addOutput({
          title: `${shown.title} · Variant ${tag}`,
          tpl: request.tpl,
          channel: request.platform,
          length: request.length,
          tone: request.tone,
          lang: request.lang,
          content,
          brief: request.brief,
          tokens: answer.tokensSpent,
        });
        setVariant(tag, { content, tokens: answer.tokensSpent, streaming: false, saved: id !== null });
      } catch (err) {
        if (!ctl.signal.aborted) setVariant(tag, { streaming: false, error: errorMessage(err) });
      } finally {
        done();
      }
    },
    [start, setVariant, addOutput],
  );

  const openOutput = useCallback(
    (o: MarketingOutput) => {
      running.current.A?.abort();
      resetVariants();
      const { id, title, tpl, channel, length, content, tokens, tone, lang } = o;
      setResult({ id, title, tpl, channel, length, content, tokens, streaming: false, error: null, brief: o.brief ?? content, tone, lang });
    },
    [resetVariants, setResult],
  );

  const deleteOutput = useCallback(
    (id: string) => {
      latest.current.outputs.remove(id);
      if (resultRef.current?.id !== id) return;
      resetVariants();
      setResult(null);
    },
    [resetVariants, setResult],
  );

  const saveDraft = useCallback((): DraftFeedback | null => {
    const shown = resultRef.current;
    if (!shown || shown.streaming || !shown.content.trim()) return null;
    if (shown.id && latest.current.outputs.items.some((o) => o.id === shown.id)) return "exists";
    const { title, tpl, channel, length, tone, lang, content, brief, tokens } = shown;
    const id = addOutput({ title, tpl, channel, length, tone, lang, content, brief, tokens });
    if (id === null) return null;
    patchResult({ id });
    return "saved";
  }, [addOutput, patchResult]);

  const saveVariant = useCallback(
    (tag: VariantTag) => {
      const shown = resultRef.current;
      const variant = variantsRef.current[tag];
      if (!shown || !variant.content.trim() || variant.saved) return;
      const { compose: c } = latest.current;
      const id = addOutput({
        title: `${shown.title} · Variant ${tag}`,
        tpl: shown.tpl,
        channel: shown.channel,
        length: shown.length,
        tone: shown.tone || c.tone,
        lang: shown.lang || c.lang,
        content: variant.content,
        brief: shown.brief || c.brief,
        tokens: variant.tokens,
      });
      if (id !== null) setVariant(tag, { saved: true });
    },
    [addOutput, setVariant],
  );

  // Leaving the view aborts every running request.
  useEffect(
    () => () => {
      for (const ctl of Object.values(running.current)) ctl?.abort();
    },
    [],
  );

  return { result, variants, generateFromCompose, regeneratePost, generateVariant, openOutput, deleteOutput, saveDraft, saveVariant };
}

export type Generator = ReturnType<typeof useGenerator>;
