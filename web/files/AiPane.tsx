import { useEffect, useRef, type RefObject } from "react";
import { TypingIndicator } from "../foundation/components";
import { estimateTokens, formatTokens } from "../foundation/format";
import { ClipIcon, CloudIcon, HeadIcon, SendIcon } from "./icons";
import type { FileThreadMessage } from "./threads";
import type { FilesText } from "./useFilesText";

export interface AiPaneProps {
  tx: FilesText;
  thread: FileThreadMessage[];
  draft: string;
  busy: boolean;
  previewChars: number;
  inputRef: RefObject<HTMLInputElement | null>;
  onDraft: (text: string) => void;
  onSend: () => void;
}

function AssistantLabel({ tx }: { tx: FilesText }) {
  return (
    <div className="who">
      <HeadIcon />
      {tx("files.ai.assistant", "Assistant")}
      <span className="tagm cloud">{tx("files.ai.cloud", "Cloud")}</span>
    </div>
  );
}

function Message({ tx, m }: { tx: FilesText; m: FileThreadMessage }) {
  if (m.role === "u") {
    return (
      <div className="msg u">
        <div className="who">{tx("files.ai.you", "You")}</div>
        <div className="bub">{m.text}</div>
      </div>
    );
  }
  return (
    <div className="msg a">
      <AssistantLabel tx={tx} />
      <div className={m.error ? "bub err" : "bub"}>
        {m.generating && !m.text ? <TypingIndicator label={tx("files.ai.replying", "replying…")} /> : m.text}
        {m.cost ? (
          <div className="cost">
            <CloudIcon />
            {m.cost}
          </div>
        ) : null}
      </div>
    </div>
  );
}

export function AiPane({ tx, thread, draft, busy, previewChars, inputRef, onDraft, onSend }: AiPaneProps) {
  const list = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const frame = requestAnimationFrame(() => {
      if (list.current) list.current.scrollTop = list.current.scrollHeight;
    });
    return () => cancelAnimationFrame(frame);
  }, [thread]);

  const historyChars = thread.reduce((sum, m) => sum + m.text.length, 0);
  const estimate = estimateTokens({ historyChars, inputChars: draft.length, contextChars: previewChars });
  return (
    <>
      <div className="aihead">
        <HeadIcon />
        <span>
          <b>{tx("files.ai.title", "Document assistant")}</b> · {tx("files.ai.subtitle", "ask about files")}
        </span>
      </div>
      <div className="thread" ref={list}>
        {thread.length === 0 ? (
          <div className="msg a">
            <AssistantLabel tx={tx} />
            <div className="bub">
              {tx("files.ai.introPre", "Select a file and click")} <b>{tx("files.askAI", "Ask AI")}</b>
              {tx(
                "files.ai.introPost",
                ", or type a question below. Text file content is read locally on your machine and only the first excerpt (~16KB) is sent with your question.",
              )}
            </div>
          </div>
        ) : (
          thread.map((m) => <Message key={m.id} tx={tx} m={m} />)
        )}
      </div>
      <div className="comp">
        <div className="inp">
          <ClipIcon />
          <input
            ref={inputRef}
            value={draft}
            disabled={busy}
            placeholder={tx("files.ai.placeholder", "Ask about the selected file…")}
            onChange={(e) => onDraft(e.target.value)}
            onKeyDown={(e) => {
              if (e.key !== "Enter" || e.nativeEvent.isComposing || e.keyCode === 229) return;
              e.preventDefault();
              onSend();
            }}
          />
          <button type="button" className="send" title={tx("files.send", "Send")} aria-label={tx("files.send", "Send")} disabled={busy} onClick={onSend}>
            <SendIcon />
          </button>
        </div>
        <div className="ai-est">
          {tx("files.ai.est", "Est.")} ~{formatTokens(estimate)} {tx("files.ai.tokensUnit", "tokens")}
        </div>
      </div>
    </>
  );
}
