// The open conversation: the start panel, the messages with their actions, and the jump button.
import type { ReactNode, RefObject, UIEvent } from "react";
import { SparkleIcon } from "../../foundation/shell";
import { ArrowDownIcon, CopyIcon, RefreshIcon } from "../shared/icons";
import type { TableText } from "../shared/useTableText";
import { ChatTypingDots, CopyAction, ExportAction } from "./actions";
import type { ChatAssistantMessage, ChatMessage } from "./model";
import { RefChip, renderChatMarkdown } from "./renderer";
import { CHAT_STARTERS } from "./presets";

interface ConversationProps {
  tr: TableText;
  messages: ChatMessage[];
  generating: boolean;
  sourceLabel: string;
  scrollRef: RefObject<HTMLDivElement | null>;
  onScroll: (event: UIEvent<HTMLDivElement>) => void;
  showJump: boolean;
  onJump: () => void;
  onStarter: (text: string) => void;
  onRegenerate: (id: string) => void;
  onExport: () => Promise<boolean>;
}

export function Conversation(props: ConversationProps) {
  const { tr, messages } = props;
  return (
    <div className="cthread" ref={props.scrollRef} onScroll={props.onScroll}>
      <div className="cinner">
        {messages.length === 0 ? (
          <StartPanel tr={tr} onStarter={props.onStarter} />
        ) : (
          messages.map((m) => (m.role === "u" ? <UserMessage key={m.id} tr={tr} message={m} /> : <AssistantMessage key={m.id} {...props} message={m} />))
        )}
      </div>
      {props.showJump ? (
        <button type="button" className="cjump" title={tr("chat.jumpNewest")} aria-label={tr("chat.jumpNewest")} onClick={props.onJump}>
          <ArrowDownIcon />
        </button>
      ) : null}
    </div>
  );
}

function StartPanel({ tr, onStarter }: { tr: TableText; onStarter: (text: string) => void }) {
  return (
    <div className="cstart">
      <div className="hi">
        <SparkleIcon />
      </div>
      <div className="ht">{tr("chat.empty.title")}</div>
      <div className="hs">{tr("chat.empty.desc")}</div>
      <div className="pchips">
        {CHAT_STARTERS.map((starter) => (
          <button key={starter.key} type="button" className="pchip" onClick={() => onStarter(tr(starter.key))}>
            {starter.icon}
            {tr(starter.key)}
          </button>
        ))}
      </div>
    </div>
  );
}

function Bubble({ who, children }: { who: ReactNode; children: ReactNode }) {
  return (
    <div className="cbody">
      <div className="cwho">{who}</div>
      {children}
    </div>
  );
}

function UserMessage({ tr, message }: { tr: TableText; message: Extract<ChatMessage, { role: "u" }> }) {
  return (
    <div className="cmsg u">
      <div className="cav me">VL</div>
      <Bubble who={`${tr("chat.you")} · ${message.time}`}>
        <div className="cbub">{message.text}</div>
        {message.refs.map((name, i) => (
          <RefChip key={i} name={name} />
        ))}
      </Bubble>
    </div>
  );
}

function AssistantMessage(props: ConversationProps & { message: ChatAssistantMessage }) {
  const { tr, message: m, generating, sourceLabel } = props;
  const failed = m.stopped || m.error;
  let body: ReactNode;
  if (m.generating) body = <ChatTypingDots />;
  else if (m.error) body = <span className="err">{m.text}</span>;
  else if (m.stopped) body = <span className="muted">{m.text}</span>;
  else body = renderChatMarkdown(m.text);
  return (
    <div className="cmsg a">
      <div className="cav ai">
        <SparkleIcon />
      </div>
      <Bubble
        who={
          <>
            {tr("chat.assistant")} <ModelTag model={m.modelName} source={sourceLabel} reason={m.routerReason} /> · {m.time}
          </>
        }
      >
        <div className="cbub">
          {body}
          {m.cost ? <div className="ccost">{m.cost}</div> : null}
        </div>
        {m.generating ? null : (
          <div className="cacts">
            {m.text.trim() ? (
              <CopyAction
                icon={<CopyIcon />}
                label={tr("chat.action.copy")}
                okLabel={tr("chat.action.copied")}
                onAct={() => void navigator.clipboard?.writeText(m.text).catch(() => {})}
              />
            ) : null}
            <button type="button" className="cact" disabled={generating} onClick={() => props.onRegenerate(m.id)}>
              <RefreshIcon />
              {failed ? tr("chat.action.retry") : tr("chat.action.regenerate")}
            </button>
            <ExportAction onExport={props.onExport} label={tr("chat.action.export")} okLabel={tr("chat.action.exported")} />
          </div>
        )}
      </Bubble>
    </div>
  );
}

function ModelTag({ model, source, reason }: { model: string; source: string; reason?: string }) {
  return (
    <span className="tagm" title={reason || undefined}>
      {source} · {model}
    </span>
  );
}
