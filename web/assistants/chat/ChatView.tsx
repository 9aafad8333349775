// AI Chat: the thread list on the left, the open conversation and its composer on the right.
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from "react";
import { saveTextFile } from "../../foundation/host";
import { useResizablePane } from "../../foundation/hooks";
import { onActivateKey } from "../../foundation/shell";
import "../assistants.css";
import { PencilIcon } from "../shared/icons";
import { useTableText } from "../shared/useTableText";
import { Composer } from "./Composer";
import { Conversation } from "./Conversation";
import { exportSlug, threadToMarkdown } from "./export";
import type { ChatMenu } from "./menus";
import { DEFAULT_THREAD_TITLE } from "./model";
import { CHAT_TEXTS } from "./texts";
import { threadTitle, ThreadList } from "./ThreadList";
import { useChatSession } from "./useChatSession";

const COMPOSER_MAX_PX = 120;
const STICK_PX = 60;

export function ChatView() {
  const { tr } = useTableText(CHAT_TEXTS);
  const scrollRef = useRef<HTMLDivElement>(null);
  const textareaRef = useRef<HTMLTextAreaElement>(null);
  const stuck = useRef(true);
  const [showJump, setShowJump] = useState(false);
  const [menu, setMenu] = useState<ChatMenu>(null);
  const [renamingId, setRenamingId] = useState<string | null>(null);
  const pane = useResizablePane({ settingKey: "chat.sideW", initial: 230, min: 180, max: 420 });

  const scrollToEnd = useCallback(() => {
    stuck.current = true;
    setShowJump(false);
    requestAnimationFrame(() => {
      const el = scrollRef.current;
      if (el) el.scrollTop = el.scrollHeight;
    });
  }, []);
  const fitComposer = useCallback(() => {
    requestAnimationFrame(() => {
      const el = textareaRef.current;
      if (!el) return;
      el.style.height = "auto";
      el.style.height = `${Math.min(el.scrollHeight, COMPOSER_MAX_PX)}px`;
    });
  }, []);
  const focusComposer = useCallback(() => textareaRef.current?.focus(), []);
  const screen = useMemo(() => ({ scrollToEnd, fitComposer, focusComposer }), [scrollToEnd, fitComposer, focusComposer]);
  const chat = useChatSession(tr, screen);

  // Follow new content while the view is stuck to its bottom.
  useLayoutEffect(() => {
    const el = scrollRef.current;
    if (el && stuck.current) el.scrollTop = el.scrollHeight;
  }, [chat.messages]);

  // A click outside the menus and their buttons closes them.
  useEffect(() => {
    if (!menu) return;
    const onDown = (event: MouseEvent) => {
      if (!(event.target instanceof Element) || !event.target.closest("[data-menu-keep]")) setMenu(null);
    };
    document.addEventListener("mousedown", onDown);
    return () => document.removeEventListener("mousedown", onDown);
  }, [menu]);

  const sourceLabel = !chat.model ? tr("chat.cloudTag") : chat.model.kind === "local" ? tr("chat.srcLocal") : tr("chat.srcCloud");
  const exportThread = useCallback(async () => {
    if (!chat.messages.length) return false;
    const title = chat.activeThread?.title ?? DEFAULT_THREAD_TITLE;
    const text = threadToMarkdown(title, chat.messages, {
      you: tr("chat.export.you"),
      assistant: tr("chat.export.assistant"),
      attached: tr("chat.export.attached"),
      noText: tr("chat.export.noText"),
      noContent: tr("chat.export.noContent"),
    });
    try {
      return (await saveTextFile(text, `chat-${exportSlug(title)}.md`)) !== null;
    } catch {
      return false;
    }
  }, [chat.messages, chat.activeThread, tr]);

  const renameOpen = () => {
    if (chat.activeId) setRenamingId(chat.activeId);
  };

  return (
    <div className="view chat-view">
      <ThreadList
        tr={tr}
        threads={chat.threads}
        activeId={chat.activeId}
        menu={menu?.kind === "item" || menu?.kind === "confirm" ? menu : null}
        setMenu={setMenu}
        renamingId={renamingId}
        setRenamingId={setRenamingId}
        width={pane.width}
        onSelect={(thread) => {
          chat.selectThread(thread);
          setMenu(null);
        }}
        onNew={chat.startNewChat}
        onDelete={(id) => {
          setMenu(null);
          chat.deleteThread(id);
        }}
        onRename={chat.renameThread}
      />
      <div className="pane-resizer" onMouseDown={pane.onResizerMouseDown} onDoubleClick={pane.onResizerDoubleClick} />
      <section className="chatmain">
        <header className="chattop">
          <span className="tt">{threadTitle(tr, chat.activeThread?.title ?? DEFAULT_THREAD_TITLE)}</span>
          <span className="mb">
            <span className="dt" />
            {chat.modelName} ({sourceLabel})
          </span>
          <span
            className="ib"
            role="button"
            tabIndex={0}
            title={tr("chat.rename.title")}
            aria-label={tr("chat.rename.title")}
            onClick={renameOpen}
            onKeyDown={onActivateKey(renameOpen)}
          >
            <PencilIcon />
          </span>
        </header>
        <Conversation
          tr={tr}
          messages={chat.messages}
          generating={chat.generating}
          sourceLabel={sourceLabel}
          scrollRef={scrollRef}
          onScroll={(e) => {
            const el = e.currentTarget;
            const atEnd = el.scrollHeight - el.scrollTop - el.clientHeight < STICK_PX;
            stuck.current = atEnd;
            setShowJump(!atEnd);
          }}
          showJump={showJump}
          onJump={scrollToEnd}
          onStarter={(text) => {
            chat.changeInput(text);
            focusComposer();
            fitComposer();
          }}
          onRegenerate={chat.regenerateAnswer}
          onExport={exportThread}
        />
        <Composer
          tr={tr}
          input={chat.input}
          attachments={chat.attachments}
          messages={chat.messages}
          generating={chat.generating}
          modelName={chat.modelName}
          sourceLabel={sourceLabel}
          menu={menu}
          setMenu={setMenu}
          textareaRef={textareaRef}
          onInput={(text) => {
            chat.changeInput(text);
            fitComposer();
          }}
          onSendOrStop={chat.sendOrStop}
          onAttach={chat.attachFile}
          onRemove={chat.removeAttachment}
        />
      </section>
    </div>
  );
}
