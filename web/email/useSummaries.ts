// AI summaries per message: kept in memory while the view is open and the finished ones stored.
import { useCallback, useEffect, useRef, useState } from "react";
import { getSetting } from "../foundation/storage";
import { messageContext, EMAIL_WRITE_DELAY_MS } from "./mailbox";
import { mergeStoredSummaries, summariesToStore } from "./records";
import { costLine, type useEmailAi } from "./useEmailAi";
import { useDelayedSetting } from "../foundation/hooks";
import type { EmailMessage, SummaryEntry } from "./types";

const QUESTION = "Summarize the email below in 3–5 short bullet points in English, highlighting any action items.";

export function useSummaries(runAi: ReturnType<typeof useEmailAi>) {
  const [entries, setEntries] = useState<Record<string, SummaryEntry>>({});
  const [loaded, setLoaded] = useState(false);
  const autosave = useDelayedSetting(EMAIL_WRITE_DELAY_MS);
  const changed = useRef(false);

  useEffect(() => {
    let live = true;
    void getSetting<unknown>("email.summaries", {}).then((stored) => {
      if (!live) return;
      setEntries((current) => mergeStoredSummaries(stored, current));
      setLoaded(true);
    });
    return () => {
      live = false;
    };
  }, []);

  useEffect(() => {
    if (loaded && changed.current) autosave.schedule("email.summaries", summariesToStore(entries));
  }, [entries, loaded, autosave]);

  const put = useCallback((id: string, entry: SummaryEntry | null) => {
    changed.current = true;
    setEntries((current) => {
      const next = { ...current };
      if (entry) next[id] = entry;
      else delete next[id];
      return next;
    });
  }, []);

  const summarize = (message: EmailMessage) => {
    const id = message.id;
    put(id, { text: "", busy: true });
    runAi(
      { question: QUESTION, context: messageContext(message) },
      (text) => put(id, { text, busy: true }),
      (outcome) =>
        put(
          id,
          outcome.ok
            ? { text: outcome.text, busy: false, cost: costLine(outcome.tokens ?? 0) }
            : { text: outcome.text || (outcome.error ?? ""), busy: false, error: true },
        ),
    );
  };

  return { entries, summarize, drop: (id: string) => put(id, null) };
}
