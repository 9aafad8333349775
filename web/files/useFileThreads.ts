import { useCallback, useEffect, useRef, useState } from "react";
import { askAi } from "../foundation/broker";
import { extractDocumentText } from "../foundation/documents";
import type { FsEntry } from "../foundation/host";
import { getSetting, setSetting } from "../foundation/storage";
import { useTokens } from "../foundation/tokens";
import { SETTING } from "./settings";
import {
  fileContext,
  folderContext,
  nextMessageId,
  parseFileThreads,
  pruneFileThreads,
  UNREADABLE_ANSWERS,
  withoutPaths,
  type FileThreadMessage,
  type FileThreads,
} from "./threads";
import type { FilesText } from "./useFilesText";

export const SAVE_DELAY_MS = 400;

/** Writes `value` to a setting 400 ms after its last change, once `ready`; closing drops a pending write. */
function useDelayedSave<T>(key: string, value: T, ready: boolean, toStored: (v: T) => unknown) {
  const first = useRef(true);
  useEffect(() => {
    if (!ready) return;
    if (first.current) {
      first.current = false;
      return;
    }
    const timer = setTimeout(() => void setSetting(key, toStored(value)), SAVE_DELAY_MS);
    return () => clearTimeout(timer);
  }, [key, value, ready, toStored]);
}

const asIs = <T,>(v: T) => v;

/** The document assistant: one thread per file (and one for the folder), one request at a time. */
export function useFileThreads(tx: FilesText) {
  const { spend } = useTokens();
  const [threads, setThreads] = useState<FileThreads>({});
  const [threadsRead, setThreadsRead] = useState(false);
  const [draft, setDraft] = useState("");
  const [draftRead, setDraftRead] = useState(false);
  const [busy, setBusyState] = useState(false);
  const busyRef = useRef(false);
  const nextId = useRef(0);
  const running = useRef<AbortController | null>(null);

  useEffect(() => {
    let open = true;
    void getSetting<unknown>(SETTING.threads, {}).then((stored) => {
      if (!open) return;
      const parsed = parseFileThreads(stored);
      nextId.current = nextMessageId(parsed);
      setThreads(parsed);
      setThreadsRead(true);
    });
    void getSetting<unknown>(SETTING.draft, "").then((stored) => {
      if (!open) return;
      if (typeof stored === "string" && stored) setDraft(stored);
      setDraftRead(true);
    });
    return () => {
      open = false;
      running.current?.abort();
    };
  }, []);

  useDelayedSave(SETTING.threads, threads, threadsRead, pruneFileThreads);
  useDelayedSave(SETTING.draft, draft, draftRead, asIs);

  const setBusy = (on: boolean) => {
    busyRef.current = on;
    setBusyState(on);
  };
  // Asking waits for the stored threads, so new ids always follow the stored ones.
  const claim = () => {
    if (busyRef.current || !threadsRead) return false;
    setBusy(true);
    return true;
  };

  const updateThread = useCallback((key: string, change: (list: FileThreadMessage[]) => FileThreadMessage[]) => {
    setThreads((all) => ({ ...all, [key]: change(all[key] ?? []) }));
  }, []);

  /** Runs one request; the caller has claimed the busy flag. */
  const runRequest = async (question: string, context: string, key: string) => {
    const userId = nextId.current++;
    const answerId = nextId.current++;
    updateThread(key, (list) => [
      ...list,
      { id: userId, role: "u", text: question },
      { id: answerId, role: "a", text: "", generating: true },
    ]);
    const patch = (change: Partial<FileThreadMessage>) =>
      updateThread(key, (list) => list.map((m) => (m.id === answerId ? { ...m, ...change } : m)));
    const controller = new AbortController();
    running.current = controller;
    let received = "";
    try {
      const result = await askAi(
        { question, context },
        (text) => {
          received = text;
          patch({ text, generating: false });
        },
        controller.signal,
      );
      spend(result.tokensSpent);
      patch({
        text: received || result.answer,
        generating: false,
        cost: tx("files.ai.cost", "Used ~{n} tokens · cloud · zero-retention", { n: result.tokensSpent.toLocaleString("en-US") }),
      });
    } catch (err) {
      if (controller.signal.aborted) return;
      patch({ text: err instanceof Error ? err.message : "Unknown error.", generating: false, error: true });
    } finally {
      if (running.current === controller) running.current = null;
      if (!controller.signal.aborted) setBusy(false);
    }
  };

  /** A question about one file; unreadable files get a fixed answer without any request. */
  const askAboutFile = async (entry: FsEntry, question: string) => {
    if (entry.is_dir || !claim()) return;
    const extracted = await extractDocumentText(entry);
    if (!extracted.ok) {
      const answer = UNREADABLE_ANSWERS[extracted.reason ?? "binary"];
      const userId = nextId.current++;
      const answerId = nextId.current++;
      updateThread(entry.path, (list) => [
        ...list,
        { id: userId, role: "u", text: question },
        { id: answerId, role: "a", text: tx(answer.key, answer.en) },
      ]);
      setBusy(false);
      return;
    }
    await runRequest(question, fileContext(entry, extracted), entry.path);
  };

  const askAboutFolder = async (question: string, folder: string, selectedNames: readonly string[]) => {
    if (!claim()) return;
    await runRequest(question, folderContext(folder, selectedNames), "");
  };

  /** Sends the composer text; a text that cannot be sent now stays in the composer. */
  const sendFilesQuestion = (previewed: FsEntry | null, folder: string, selectedNames: readonly string[]) => {
    const text = draft.trim();
    if (!text || busyRef.current || !threadsRead) return;
    setDraft("");
    void setSetting(SETTING.draft, "");
    if (previewed) void askAboutFile(previewed, text);
    else void askAboutFolder(text, folder, selectedNames);
  };

  const deleteThreads = useCallback((paths: readonly string[]) => setThreads((all) => withoutPaths(all, paths)), []);

  return { threads, draft, setDraft, busy, askAboutFile, sendFilesQuestion, deleteThreads };
}
