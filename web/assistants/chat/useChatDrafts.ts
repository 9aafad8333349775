// Composer drafts per thread: kept in memory for the run, written while history saving is on.
import { useCallback, useEffect, useRef, type MutableRefObject } from "react";
import { setSetting } from "../../foundation/storage";
import { readDrafts, withDraft, type ChatDrafts } from "./drafts";

const DRAFT_DELAY_MS = 400;

export function useChatDrafts(saveHistory: MutableRefObject<boolean>) {
  const drafts = useRef<ChatDrafts>({});
  // The setting is written only once its stored value has been read.
  const loaded = useRef(false);
  const timer = useRef<number | undefined>(undefined);

  const cancelTimer = useCallback(() => {
    window.clearTimeout(timer.current);
    timer.current = undefined;
  }, []);

  const load = useCallback((raw: unknown) => {
    drafts.current = readDrafts(raw);
    loaded.current = true;
  }, []);

  const save = useCallback(
    (threadId: string | null, input: string, attachments: readonly { name: string; path: string }[]) => {
      if (!threadId) return;
      drafts.current = withDraft(drafts.current, threadId, input, attachments);
      if (loaded.current && saveHistory.current) void setSetting("chat.drafts", drafts.current);
    },
    [saveHistory],
  );

  /** Saves 400 ms after the last call; `read` gives the thread and composer at that moment. */
  const schedule = useCallback(
    (read: () => [string | null, string, readonly { name: string; path: string }[]]) => {
      cancelTimer();
      timer.current = window.setTimeout(() => {
        timer.current = undefined;
        save(...read());
      }, DRAFT_DELAY_MS);
    },
    [cancelTimer, save],
  );

  const get = useCallback((threadId: string) => drafts.current[threadId], []);

  useEffect(() => cancelTimer, [cancelTimer]);
  return { load, save, schedule, cancelTimer, get };
}
