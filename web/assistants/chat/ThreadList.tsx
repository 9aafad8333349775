// The conversation list: search, items with their menu, rename in place, and the footer.
import { useEffect, useRef, useState } from "react";
import { ChatIcon, SearchIcon } from "../../foundation/shell";
import { DotsIcon, PlusIcon } from "../shared/icons";
import { isComposing } from "../shared/keys";
import { formatDayTime } from "../shared/time";
import type { TableText } from "../shared/useTableText";
import { matchesSearch, threadSnippet } from "./listing";
import { DEFAULT_THREAD_TITLE, type ChatThread } from "./model";
import type { ChatMenu } from "./menus";

interface ThreadListProps {
  tr: TableText;
  threads: ChatThread[];
  activeId: string | null;
  menu: ChatMenu;
  setMenu: (menu: ChatMenu) => void;
  renamingId: string | null;
  setRenamingId: (id: string | null) => void;
  width: number;
  onSelect: (thread: ChatThread) => void;
  onNew: () => void;
  onDelete: (id: string) => void;
  onRename: (id: string, title: string) => void;
}

export function threadTitle(tr: TableText, title: string): string {
  return title === DEFAULT_THREAD_TITLE ? tr("chat.defaultTitle") : title;
}

export function ThreadList(props: ThreadListProps) {
  const { tr, threads, activeId, menu, setMenu, renamingId, width } = props;
  const [query, setQuery] = useState("");
  const anyShown = threads.some((t) => matchesSearch(t, query));
  const words = { today: tr("chat.when.today"), yesterday: tr("chat.when.yesterday") };

  return (
    <aside className="clist" style={{ width }}>
      <div className="th">{tr("chat.sidebar.title")}</div>
      <button type="button" className="cnew" aria-label={tr("chat.newChat.aria")} onClick={props.onNew}>
        <PlusIcon />
        {tr("chat.newChat")}
      </button>
      <label className="csearch">
        <SearchIcon />
        <input value={query} placeholder={tr("chat.search.placeholder")} onChange={(e) => setQuery(e.target.value)} />
      </label>
      <div className="cscroll">
        {threads.map((thread) => {
          const itemMenu = menu?.id === thread.id ? menu : null;
          const open = thread.id === activeId;
          return (
            <div
              key={thread.id}
              className={`citem${open ? " active" : ""}${matchesSearch(thread, query) ? "" : " hide"}`}
              onClick={() => renamingId !== thread.id && props.onSelect(thread)}
              onDoubleClick={() => props.setRenamingId(thread.id)}
            >
              <div className="ct">
                <ChatIcon />
                {renamingId === thread.id ? (
                  <RenameInput
                    title={thread.title}
                    onDone={(text) => {
                      if (text !== null) props.onRename(thread.id, text);
                      props.setRenamingId(null);
                    }}
                  />
                ) : (
                  <span className="ctt">{threadTitle(tr, thread.title)}</span>
                )}
              </div>
              <div className="sn">{threadSnippet(thread) ?? tr("chat.snippet.empty")}</div>
              <div className="tm">{formatDayTime(thread.updatedAt, words)}</div>
              <button
                type="button"
                className={`ckebab${itemMenu ? " open" : ""}`}
                title={tr("chat.options.title")}
                aria-label={tr("chat.options.aria")}
                data-menu-keep
                onClick={(e) => {
                  e.stopPropagation();
                  setMenu(itemMenu ? null : { kind: "item", id: thread.id });
                }}
              >
                <DotsIcon />
              </button>
              {itemMenu ? (
                <div className="cmenu open" data-menu-keep onClick={(e) => e.stopPropagation()}>
                  {itemMenu.kind === "confirm" ? (
                    <>
                      <p>{tr("chat.delete.confirm")}</p>
                      <button type="button" onClick={() => setMenu(null)}>
                        {tr("chat.cancel")}
                      </button>
                      <button type="button" className="danger" onClick={() => props.onDelete(thread.id)}>
                        {tr("chat.delete")}
                      </button>
                    </>
                  ) : (
                    <>
                      <button
                        type="button"
                        onClick={() => {
                          setMenu(null);
                          props.setRenamingId(thread.id);
                        }}
                      >
                        {tr("chat.rename")}
                      </button>
                      <div className="sep" />
                      <button type="button" className="danger" onClick={() => setMenu({ kind: "confirm", id: thread.id })}>
                        {tr("chat.deleteConversation")}
                      </button>
                    </>
                  )}
                </div>
              ) : null}
            </div>
          );
        })}
        <div className={`cempty${anyShown ? "" : " show"}`}>{tr("chat.noMatch")}</div>
      </div>
      <div className="foot">
        <span className="dot" />
        <div>
          {tr("chat.foot.line1")}
          <br />
          {tr("chat.foot.line2")}
        </div>
      </div>
    </aside>
  );
}

/** Enter or leaving stores the text; Escape ends without storing (answers null). */
function RenameInput({ title, onDone }: { title: string; onDone: (text: string | null) => void }) {
  const [text, setText] = useState(title);
  const done = useRef(false);
  const ref = useRef<HTMLInputElement>(null);
  useEffect(() => {
    ref.current?.focus();
    ref.current?.select();
  }, []);
  const finish = (value: string | null) => {
    if (done.current) return;
    done.current = true;
    onDone(value);
  };
  return (
    <input
      ref={ref}
      className="ct-edit"
      data-menu-keep
      value={text}
      onChange={(e) => setText(e.target.value)}
      onClick={(e) => e.stopPropagation()}
      onBlur={() => finish(text)}
      onKeyDown={(e) => {
        if (isComposing(e)) return;
        if (e.key === "Enter") finish(text);
        else if (e.key === "Escape") finish(null);
      }}
    />
  );
}
