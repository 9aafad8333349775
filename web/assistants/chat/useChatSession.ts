// The state of AI Chat: the stored threads, the open conversation, the composer with its drafts
// and attachments, and the one pending AI request.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { askAi, getModelInfo, TovrelError } from "../../foundation/broker";
import type { FsEntry } from "../../foundation/host";
import { makeId } from "../../foundation/format";
import { getSetting, setSetting } from "../../foundation/storage";
import { useTokens } from "../../foundation/tokens";
import { clockTime, failureText, isAbort } from "../shared/time";
import type { TableText } from "../shared/useTableText";
import { useCleanCollection } from "../shared/useCleanCollection";
import { draftEntry, readAttachment, unreadAttachment } from "./attachments";
import {
  ATTACHMENTS_ONLY_QUESTION,
  buildContext,
  buildHistory,
  cleanThread,
  DEFAULT_THREAD_TITLE,
  formatModelName,
  SLOW_ANSWER_MS,
  threadTitleFrom,
  type ChatAssistantMessage,
  type ChatAttachment,
  type ChatMessage,
  type ChatThread,
  type ModelState,
} from "./model";
import { sortThreads } from "./listing";
import { useChatDrafts } from "./useChatDrafts";

/** What the session asks of the screen around it. */
export interface ChatScreen {
  scrollToEnd: () => void;
  fitComposer: () => void;
  focusComposer: () => void;
}

interface PendingAnswer {
  id: string;
  threadId: string;
  controller: AbortController;
}

const NO_THREADS: ChatThread[] = [];

function readSaveHistory(): Promise<boolean> {
  return getSetting<unknown>("privacy.saveChatHistory", true).then((value) => value !== false);
}

export function useChatSession(tr: TableText, screen: ChatScreen) {
  const { spend } = useTokens();
  const saveHistory = useRef(true);
  const shouldPersist = useCallback(() => saveHistory.current, []);
  const threads = useCleanCollection<ChatThread>("chat.threads", NO_THREADS, cleanThread, { shouldPersist });
  const drafts = useChatDrafts(saveHistory);

  const [activeId, setActiveIdState] = useState<string | null>(null);
  const [messages, setMessages] = useState<ChatMessage[]>([]);
  const [input, setInputState] = useState("");
  const [attachments, setAttachmentsState] = useState<ChatAttachment[]>([]);
  const [generating, setGenerating] = useState(false);
  const [model, setModel] = useState<ModelState | null>(null);

  // Async steps read the latest values from these, never from a stale render.
  const activeRef = useRef<string | null>(null);
  const messagesRef = useRef<ChatMessage[]>([]);
  const inputRef = useRef("");
  const attachmentsRef = useRef<ChatAttachment[]>([]);
  const pending = useRef<PendingAnswer | null>(null);
  const threadsRef = useRef(threads);
  threadsRef.current = threads;
  const screenRef = useRef(screen);
  screenRef.current = screen;
  const trRef = useRef(tr);
  trRef.current = tr;
  const modelRef = useRef(model);
  modelRef.current = model;
  // The start selection: asked once; drafts and the open id are written only after it arrived.
  const startAsked = useRef(false);
  const started = useRef(false);

  const setActive = useCallback((id: string | null) => {
    activeRef.current = id;
    setActiveIdState(id);
    if (started.current && saveHistory.current) void setSetting("chat.activeId", id);
  }, []);
  const showMessages = useCallback((list: ChatMessage[]) => {
    messagesRef.current = list;
    setMessages(list);
  }, []);
  const setInput = useCallback((text: string) => {
    inputRef.current = text;
    setInputState(text);
  }, []);
  const setAttachments = useCallback((list: ChatAttachment[]) => {
    attachmentsRef.current = list;
    setAttachmentsState(list);
  }, []);

  const composerNow = useCallback(
    (): [string | null, string, ChatAttachment[]] => [activeRef.current, inputRef.current, attachmentsRef.current],
    [],
  );

  // The privacy switch: read at start and whenever the setting may have changed.
  useEffect(() => {
    let alive = true;
    const read = (event?: Event) => {
      const key = (event as CustomEvent<{ key?: string }> | undefined)?.detail?.key;
      if (key && key !== "privacy.saveChatHistory") return;
      void readSaveHistory().then((on) => {
        if (alive) saveHistory.current = on;
      });
    };
    read();
    window.addEventListener("korvane:setting", read);
    return () => {
      alive = false;
      window.removeEventListener("korvane:setting", read);
    };
  }, []);

  useEffect(() => setModel(getModelInfo()), []);

  const persistMessages = useCallback(
    (threadId: string | null, list: ChatMessage[]) => {
      if (!threadId) return;
      const stored = list.filter((m) => !(m.role === "a" && m.generating));
      threadsRef.current.update(threadId, { messages: stored, updatedAt: Date.now() });
    },
    [],
  );

  const restoreChatDraft = useCallback(
    (threadId: string) => {
      const draft = drafts.get(threadId);
      setInput(draft?.input ?? "");
      screenRef.current.fitComposer();
      if (!draft?.attached.length) {
        setAttachments([]);
        return;
      }
      setAttachments(draft.attached.map(unreadAttachment));
      void Promise.all(draft.attached.map((file) => readAttachment(draftEntry(file)))).then((list) => {
        if (activeRef.current === threadId) setAttachments(list);
      });
    },
    [drafts, setInput, setAttachments],
  );

  const openThread = useCallback(
    (thread: ChatThread) => {
      drafts.cancelTimer();
      setActive(thread.id);
      showMessages(thread.messages);
      restoreChatDraft(thread.id);
      screenRef.current.scrollToEnd();
    },
    [drafts, setActive, showMessages, restoreChatDraft],
  );

  // Start: once the list has loaded, open the thread that was open last, else the newest.
  useEffect(() => {
    if (threads.loading || startAsked.current) return;
    startAsked.current = true;
    void Promise.all([getSetting<unknown>("chat.activeId", null), getSetting<unknown>("chat.drafts", {})]).then(
      ([storedId, rawDrafts]) => {
        drafts.load(rawDrafts);
        if (!activeRef.current) {
          const list = threadsRef.current.items;
          const thread = list.find((t) => t.id === storedId) ?? sortThreads(list)[0];
          if (thread) openThread(thread);
        }
        started.current = true;
      },
    );
  }, [threads.loading, drafts, openThread]);

  const patchAnswer = useCallback(
    (id: string, patch: Partial<ChatAssistantMessage>) => {
      showMessages(messagesRef.current.map((m) => (m.id === id && m.role === "a" ? { ...m, ...patch } : m)));
    },
    [showMessages],
  );

  const requestAnswer = useCallback(
    async (question: string, modelName: string, threadId: string, files?: { name: string; content: string }[]) => {
      const id = makeId("m");
      const startedAt = Date.now();
      const history = buildHistory(messagesRef.current, question);
      setGenerating(true);
      const placeholder: ChatAssistantMessage = {
        id,
        role: "a",
        time: clockTime(),
        modelName,
        text: "",
        cost: null,
        generating: true,
        stopped: false,
        error: false,
      };
      showMessages([...messagesRef.current, placeholder]);
      screenRef.current.scrollToEnd();
      const request: PendingAnswer = { id, threadId, controller: new AbortController() };
      pending.current = request;
      // A request that was stopped, cancelled or replaced must not touch the newer state.
      const isCurrent = () => pending.current === request;
      let collected = "";
      try {
        const result = await askAi(
          { question, context: buildContext(files ?? []), history },
          (chunk) => {
            if (!isCurrent()) return;
            collected += chunk;
            patchAnswer(id, { generating: false, text: collected });
          },
          request.controller.signal,
        );
        if (!isCurrent()) return;
        spend(result.tokensSpent);
        if (Date.now() - startedAt > SLOW_ANSWER_MS) {
          const tr = trRef.current;
          void import("../../foundation/notify").then(({ notify }) =>
            notify("aiDone", tr("chat.notify.aiDone.title"), tr("chat.notify.aiDone.body")),
          );
        }
        if (result.model) setModel({ model: result.model, kind: "cloud" });
        const answer: Partial<ChatAssistantMessage> = {
          generating: false,
          stopped: false,
          error: false,
          modelName: formatModelName(result.model),
          text: collected || result.answer,
          cost: trRef.current("chat.cost", { n: result.tokensSpent.toLocaleString("en-US") }),
        };
        if (result.routerReason !== undefined) answer.routerReason = result.routerReason;
        patchAnswer(id, answer);
        persistMessages(threadId, messagesRef.current);
      } catch (err) {
        if (!isCurrent() || isAbort(err)) return;
        if (err instanceof TovrelError && err.code === "AUTH_REQUIRED") {
          try {
            window.dispatchEvent(new Event("korvane:signin"));
          } catch {
            // The sign-in dialog is a convenience; the answer already says what to do.
          }
        }
        patchAnswer(id, {
          generating: false,
          stopped: true,
          error: true,
          text: failureText(err, trRef.current("chat.unknownError")),
        });
        persistMessages(threadId, messagesRef.current);
      } finally {
        if (isCurrent()) {
          pending.current = null;
          setGenerating(false);
          screenRef.current.scrollToEnd();
        }
      }
    },
    [showMessages, patchAnswer, persistMessages, spend],
  );

  const modelName = formatModelName(model?.model ?? "");
  const currentModelName = useCallback(() => formatModelName(modelRef.current?.model ?? ""), []);

  const sendMessage = useCallback(() => {
    const text = inputRef.current.trim();
    const files = attachmentsRef.current;
    if (!text && !files.length) return;
    const question = text || ATTACHMENTS_ONLY_QUESTION;
    const user: ChatMessage = { id: makeId("m"), role: "u", time: clockTime(), text, refs: files.map((f) => f.name) };
    const list = [...messagesRef.current, user];
    let threadId = activeRef.current;
    const now = Date.now();
    if (threadId) {
      const record = threadsRef.current.items.find((t) => t.id === threadId);
      const patch: Partial<ChatThread> = { messages: list, updatedAt: now };
      if (!record || record.title === DEFAULT_THREAD_TITLE) patch.title = threadTitleFrom(question);
      threadsRef.current.update(threadId, patch);
    } else {
      threadId = makeId("thr");
      threadsRef.current.add({ id: threadId, title: threadTitleFrom(question), messages: list, updatedAt: now });
      setActive(threadId);
    }
    showMessages(list);
    setInput("");
    setAttachments([]);
    drafts.cancelTimer();
    drafts.save(threadId, "", []);
    screenRef.current.fitComposer();
    screenRef.current.scrollToEnd();
    void requestAnswer(question, currentModelName(), threadId, files.map(({ name, content }) => ({ name, content })));
  }, [drafts, requestAnswer, currentModelName, setActive, showMessages, setInput, setAttachments]);

  const stopGeneration = useCallback(() => {
    const request = pending.current;
    if (!request) return;
    pending.current = null;
    request.controller.abort();
    const answer = messagesRef.current.find((m) => m.id === request.id);
    patchAnswer(request.id, {
      generating: false,
      stopped: true,
      error: false,
      text: answer?.text || trRef.current("chat.generationStopped"),
    });
    persistMessages(request.threadId, messagesRef.current);
    setGenerating(false);
    screenRef.current.scrollToEnd();
  }, [patchAnswer, persistMessages]);

  const sendOrStop = useCallback(() => {
    if (pending.current) stopGeneration();
    else sendMessage();
  }, [stopGeneration, sendMessage]);

  /** Drops the pending request; nothing of it is stored. */
  const cancelPending = useCallback(() => {
    const request = pending.current;
    pending.current = null;
    request?.controller.abort();
    setGenerating(false);
  }, []);

  const regenerateAnswer = useCallback(
    (messageId: string) => {
      const threadId = activeRef.current;
      if (pending.current || !threadId) return;
      const list = messagesRef.current;
      const at = list.findIndex((m) => m.id === messageId && m.role === "a");
      if (at < 0) return;
      const user = list.slice(0, at).reverse().find((m) => m.role === "u");
      if (!user) return;
      const remaining = list.filter((_, i) => i !== at);
      showMessages(remaining);
      persistMessages(threadId, remaining);
      void requestAnswer(user.text.trim() || ATTACHMENTS_ONLY_QUESTION, currentModelName(), threadId);
    },
    [showMessages, persistMessages, requestAnswer, currentModelName],
  );

  const selectThread = useCallback(
    (thread: ChatThread) => {
      if (thread.id === activeRef.current) return;
      cancelPending();
      drafts.save(...composerNow());
      openThread(thread);
    },
    [cancelPending, drafts, composerNow, openThread],
  );

  const startNewChat = useCallback(() => {
    cancelPending();
    drafts.cancelTimer();
    drafts.save(...composerNow());
    setAttachments([]);
    setInput("");
    screenRef.current.fitComposer();
    const open = threadsRef.current.items.find((t) => t.id === activeRef.current);
    if (!(open && messagesRef.current.length === 0 && open.title === DEFAULT_THREAD_TITLE)) {
      const thread: ChatThread = { id: makeId("thr"), title: DEFAULT_THREAD_TITLE, messages: [], updatedAt: Date.now() };
      threadsRef.current.add(thread);
      setActive(thread.id);
    }
    showMessages([]);
    screenRef.current.focusComposer();
  }, [cancelPending, drafts, composerNow, setAttachments, setInput, setActive, showMessages]);

  const deleteThread = useCallback(
    (id: string) => {
      const sorted = sortThreads(threadsRef.current.items);
      const at = sorted.findIndex((t) => t.id === id);
      const wasOpen = id === activeRef.current;
      // The answer of a deleted thread must neither arrive in the next one nor revive the record.
      if (wasOpen) cancelPending();
      threadsRef.current.remove(id);
      if (wasOpen) {
        const rest = sorted.filter((t) => t.id !== id);
        const next = rest[at] ?? rest[at - 1] ?? rest[0];
        activeRef.current = null;
        if (next) openThread(next);
        else startNewChat();
      }
      drafts.save(id, "", []);
    },
    [cancelPending, openThread, startNewChat, drafts],
  );

  const renameThread = useCallback((id: string, text: string) => {
    const thread = threadsRef.current.items.find((t) => t.id === id);
    if (!thread) return;
    threadsRef.current.update(id, { title: text.trim() || thread.title });
  }, []);

  const changeInput = useCallback(
    (text: string) => {
      setInput(text);
      if (started.current) drafts.schedule(composerNow);
    },
    [setInput, drafts, composerNow],
  );

  const changeAttachments = useCallback(
    (list: ChatAttachment[]) => {
      setAttachments(list);
      if (started.current) drafts.schedule(composerNow);
    },
    [setAttachments, drafts, composerNow],
  );

  /** Adds a file's text to the composer; a path is attached at most once. */
  const attachFile = useCallback(
    async (entry: FsEntry) => {
      if (attachmentsRef.current.some((a) => a.path === entry.path)) return;
      const attachment = await readAttachment(entry);
      if (attachmentsRef.current.some((a) => a.path === entry.path)) return;
      changeAttachments([...attachmentsRef.current, attachment]);
    },
    [changeAttachments],
  );

  const removeAttachment = useCallback(
    (path: string) => changeAttachments(attachmentsRef.current.filter((a) => a.path !== path)),
    [changeAttachments],
  );

  // Leaving the view drops the pending request.
  useEffect(() => cancelPending, [cancelPending]);

  const sorted = useMemo(() => sortThreads(threads.items), [threads.items]);
  const activeThread = threads.items.find((t) => t.id === activeId) ?? null;

  return {
    threads: sorted,
    loading: threads.loading,
    activeId,
    activeThread,
    messages,
    input,
    attachments,
    generating,
    model,
    modelName,
    changeInput,
    attachFile,
    removeAttachment,
    sendMessage,
    sendOrStop,
    stopGeneration,
    regenerateAnswer,
    selectThread,
    startNewChat,
    deleteThread,
    renameThread,
  };
}

export type ChatSession = ReturnType<typeof useChatSession>;
