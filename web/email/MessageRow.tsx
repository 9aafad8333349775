// One row of the message list: unread dot, sender, priority badge, time, subject, snippet, label
// chip, attachment count and star.
import type { Ref } from "react";
import { Icon } from "./icons";
import { resolveLabel } from "./mailbox";
import type { EmailLabel, EmailMessage } from "./types";
import type { EmailTr } from "./useEmailText";

interface Props {
  tr: EmailTr;
  message: EmailMessage;
  index: number;
  labels: EmailLabel[];
  selected: boolean;
  measureRef: Ref<HTMLDivElement>;
  onOpen: (message: EmailMessage) => void;
  onToggleStar: (id: string) => void;
}

export function MessageRow({ tr, message: m, index, labels, selected, measureRef, onOpen, onToggleStar }: Props) {
  const chip = m.lbl ? resolveLabel(m.lbl, labels) : null;
  const classes = ["mrow", selected && "sel", m.read && "read"].filter(Boolean).join(" ");
  const starTitle = m.starred ? tr("email.row.unstar", "Unstar") : tr("email.row.star", "Star");
  return (
    <div ref={measureRef} data-index={index} role="listitem" className={classes} data-id={m.id} onClick={() => onOpen(m)}>
      <span className="udot" />
      <div className="mrowbody">
        <div className="mtop">
          <span className="from">{m.from}</span>
          {m.prio && (
            <span className="prio">
              <Icon name="clock" />
              {tr("email.row.priority", "Priority")}
            </span>
          )}
          <span className="mtime">{m.time}</span>
        </div>
        <div className="msubj">{m.subj}</div>
        <div className="msnip">{m.snip}</div>
        <div className="mfoot">
          {chip && (
            <span className={`lbl ${chip.cls ?? "custom"}`} style={chip.cls ? undefined : { color: chip.color, borderColor: chip.color }}>
              {chip.text}
            </span>
          )}
          {m.attachments?.length ? (
            <span className="mclip" title={tr("email.row.attachments", "{n} attachments", { n: m.attachments.length })}>
              <Icon name="clip" />
              {m.attachments.length}
            </span>
          ) : null}
          <button
            type="button"
            className={m.starred ? "mstar on" : "mstar"}
            title={starTitle}
            aria-label={starTitle}
            onClick={(e) => {
              e.stopPropagation();
              onToggleStar(m.id);
            }}
          >
            <Icon name="starred" />
          </button>
        </div>
      </div>
    </div>
  );
}
