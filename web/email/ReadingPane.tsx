// The right pane: the open message with its actions, More menu, AI bar, summary card, attachments
// and reply panel. Bodies and AI answers are shown as plain text, never as markup.
import type { MouseEvent } from "react";
import { TypingIndicator } from "../foundation/components";
import { Icon, type IconName } from "./icons";
import { hasLabel } from "./mailbox";
import { ReplyPanel } from "./ReplyPanel";
import type { EmailLabel, EmailMessage, SummaryEntry } from "./types";
import type { EmailTr } from "./useEmailText";
import type { Reply } from "./useReply";

export interface ReadingActions {
  reply: () => void;
  forward: () => void;
  archive: () => void;
  togglePriority: () => void;
  toggleStar: () => void;
  markUnread: () => void;
  remove: () => void;
  applyLabel: (label: EmailLabel) => void;
  removeLabel: () => void;
  toggleBlock: () => void;
  reportSpam: () => void;
  toggleSummary: () => void;
  openAttachment: (path: string) => void;
}

interface Props {
  tr: EmailTr;
  message: EmailMessage | undefined;
  labels: EmailLabel[];
  blocked: boolean;
  moreOpen: boolean;
  setMoreOpen: (open: boolean) => void;
  summaryOpen: boolean;
  summary: SummaryEntry | undefined;
  reply: Reply;
  act: ReadingActions;
}

const keep = (event: MouseEvent) => event.stopPropagation();

export function ReadingPane({ tr, message, labels, blocked, moreOpen, setMoreOpen, summaryOpen, summary, reply, act }: Props) {
  const privnote = (
    <p className="privnote">
      <Icon name="shield" />
      {tr(
        "email.privnote",
        "Not connected to a mail server — messages/drafts are stored locally on your machine. AI is processed on the cloud (zero-retention).",
      )}
    </p>
  );
  if (!message) {
    return (
      <>
        <div className="rdempty">
          <Icon name="mail" />
          <p>{tr("email.read.empty", "Select a message to read")}</p>
        </div>
        {privnote}
      </>
    );
  }

  const icon = (name: IconName, title: string, onClick: () => void, extra = "", on = false) => (
    <button type="button" className={["rdicon", extra, on && "on"].filter(Boolean).join(" ")} title={title} aria-label={title} aria-pressed={on || undefined} onClick={onClick}>
      <Icon name={name} />
    </button>
  );
  const choose = (fn: () => void) => () => {
    setMoreOpen(false);
    fn();
  };
  const attachments = message.attachments ?? [];

  return (
    <>
      <div className="rdhead">
        <h2>{message.subj}</h2>
        <div className="rdmeta">
          <span className="rdav">{message.avatar}</span>
          <span className="rdwho">
            <span className="who">{message.from}</span>
            <span className="addr">{message.addr}</span>
          </span>
          <div className="rdacts">
            {icon("reply", tr("email.read.reply", "Reply"), act.reply)}
            {icon("forward", tr("email.read.forward", "Forward"), act.forward, "narrowhide")}
            {icon("archive", tr("email.read.archive", "Archive"), act.archive, "narrowhide")}
            {icon(
              "clock",
              message.prio ? tr("email.read.unmarkPriority", "Unmark priority") : tr("email.read.markPriority", "Mark as priority"),
              act.togglePriority,
              "",
              message.prio === true,
            )}
            {icon("starred", tr("email.read.star", "Star"), act.toggleStar, "narrowhide fillon", message.starred === true)}
            {icon("mail", tr("email.read.markUnread", "Mark as unread"), act.markUnread)}
            {icon("trash", tr("email.read.delete", "Delete"), act.remove, "del")}
            <span className="morewrap" onClick={keep}>
              {icon("more", tr("email.read.more", "More"), () => setMoreOpen(!moreOpen))}
              {moreOpen && (
                <div className="rdmenu" role="menu">
                  <p className="mhead">{tr("email.read.labelHead", "Label")}</p>
                  {labels.map((label) => (
                    <button key={label.id} type="button" role="menuitem" onClick={choose(() => act.applyLabel(label))}>
                      <span className="ldot" style={{ background: label.color }} />
                      {label.text}
                      {hasLabel(message, label) && <Icon name="check" />}
                    </button>
                  ))}
                  {message.lbl && (
                    <button type="button" role="menuitem" onClick={choose(act.removeLabel)}>
                      {tr("email.read.removeLabel", "Remove label")}
                    </button>
                  )}
                  <hr />
                  <button type="button" role="menuitem" onClick={choose(act.toggleBlock)}>
                    {blocked ? tr("email.read.unblockSender", "Unblock sender") : tr("email.read.blockSender", "Block sender")}
                  </button>
                  <button type="button" role="menuitem" onClick={choose(act.reportSpam)}>
                    {tr("email.read.reportSpam", "Report as spam")}
                  </button>
                </div>
              )}
            </span>
          </div>
          <span className="rdwhen">
            <span>{message.when[0]}</span>
            {message.when[1] && <span>{message.when[1]}</span>}
          </span>
        </div>
      </div>
      <div className="aibar">
        <span className="aititle">
          <Icon name="sparkle" />
          {tr("email.ai.assistant", "AI assistant")}
        </span>
        <button type="button" className={summaryOpen ? "" : "pri"} onClick={act.toggleSummary}>
          {tr("email.ai.summarize", "Summarize")}
        </button>
        <button type="button" className={reply.open ? "pri" : ""} onClick={act.reply}>
          {tr("email.ai.draftReply", "Draft a reply")}
        </button>
      </div>
      <div className="rdbody">
        {summaryOpen && <SummaryCard tr={tr} entry={summary} />}
        {message.body ? <div className="mailbody">{message.body}</div> : <p className="mailsnip">{message.snip}</p>}
        {attachments.length > 0 && (
          <div className="atts">
            <h4>{tr("email.att.localCount", "{n} local attachments", { n: attachments.length })}</h4>
            {attachments.map((a) => (
              <button key={a.path} type="button" className="attcard" title={tr("email.att.openLocal", "Open local file: {path}", { path: a.path })} onClick={() => act.openAttachment(a.path)}>
                <Icon name="file" />
                <span className="attname">{a.name}</span>
                <span className="attsub">{tr("email.att.fileOnDisk", "File on disk")}</span>
                <Icon name="external" />
              </button>
            ))}
            <p className="attnote">{tr("email.att.note", "Local attachments — only a path reference on your machine is stored, nothing is uploaded.")}</p>
          </div>
        )}
        {reply.open && <ReplyPanel tr={tr} reply={reply} message={message} />}
      </div>
      {privnote}
    </>
  );
}

function SummaryCard({ tr, entry }: { tr: EmailTr; entry: SummaryEntry | undefined }) {
  let content;
  if (!entry) content = <p className="aihint">{tr("email.ai.summaryHint", "Click 'Summarize' to have AI summarize this message.")}</p>;
  else if (entry.busy && !entry.text) content = <TypingIndicator label={tr("email.ai.summarizing", "Summarizing…")} />;
  else content = <div className={entry.error ? "aisum err" : "aisum"}>{entry.text}</div>;
  return (
    <div className="aicard">
      <div className="aicardhead">
        <Icon name="sparkle" />
        <b>{tr("email.ai.summaryTitle", "AI summary")}</b>
        <span className="tag">{tr("email.ai.cloud", "Cloud")}</span>
      </div>
      {content}
      <p className="aicost">{entry?.cost ?? tr("email.ai.summaryCost", "Processed on the cloud · zero-retention (message content is not stored)")}</p>
    </div>
  );
}
