// The middle pane: the list header with its count line, "All read" and search, and the rows.
import { SampleDataBanner } from "../foundation/components";
import { Icon } from "./icons";
import { matchesSearch, resolveLabel } from "./mailbox";
import type { EmailLabel, EmailMessage, FolderId } from "./types";
import type { EmailTr } from "./useEmailText";

interface Props {
  tr: EmailTr;
  title: string;
  folder: FolderId;
  inInbox: boolean;
  unread: number;
  listed: EmailMessage[];
  labels: EmailLabel[];
  hasLabel: boolean;
  hasSamples: boolean;
  selectedId: string | null;
  search: string;
  setSearch: (text: string) => void;
  onMarkAllRead: () => void;
  onClearSamples: () => void;
  onOpen: (message: EmailMessage) => void;
  onToggleStar: (id: string) => void;
}

export function MessageList(p: Props) {
  const { tr, listed } = p;
  const query = p.search.trim();
  const matching = new Set(listed.filter((m) => matchesSearch(m, query, p.labels)).map((m) => m.id));
  const total = listed.length;
  let countLine: string;
  if (query) {
    const noun = total === 1 ? tr("email.list.message", "message") : tr("email.list.messages", "messages");
    countLine = tr("email.list.matchOf", "{shown} of {total} {noun} match", { shown: matching.size, total, noun });
  } else if (p.inInbox) {
    countLine = tr("email.list.unreadCount", "{unread} unread · {total} messages", { unread: p.unread, total });
  } else {
    countLine = tr("email.list.totalCount", "{total} messages", { total });
  }

  let note: [string, string] | null = null;
  if (total === 0 && !p.hasLabel && p.folder === "scheduled") {
    note = [
      tr("email.list.scheduledEmpty", "Scheduling isn't available yet"),
      tr("email.list.scheduledEmptyHint", "Scheduling isn't available yet — messages you schedule will appear here once it's supported."),
    ];
  } else if (total === 0) {
    note = [tr("email.list.emptyFolder", "No messages in this folder yet"), tr("email.list.emptyFolderHint", "Messages will show up here once you have mail in this folder.")];
  } else if (matching.size === 0) {
    note = [tr("email.list.noMatch", "No matching messages found"), tr("email.list.noMatchHint", "Try a different keyword or clear some filters.")];
  }

  return (
    <div className="mlist-inner">
      {p.hasSamples && <SampleDataBanner onClear={p.onClearSamples} />}
      <div className="mlhead">
        <div className="mltitle">
          <h2>{p.title}</h2>
          <span className="mlcount">{countLine}</span>
        </div>
        {p.inInbox && p.unread > 0 && (
          <button type="button" className="allread" title={tr("email.list.markAllTitle", "Mark all as read")} onClick={p.onMarkAllRead}>
            <Icon name="allRead" />
            <span>{tr("email.list.allRead", "All read")}</span>
          </button>
        )}
        <label className="msearch">
          <Icon name="search" />
          <input
            type="search"
            value={p.search}
            placeholder={tr("email.search.placeholder", "Search mail…")}
            aria-label={tr("email.search.placeholder", "Search mail…")}
            onChange={(e) => p.setSearch(e.target.value)}
          />
        </label>
      </div>
      <div className="mrows" role="list">
        {listed.map((m) => {
          const chip = m.lbl ? resolveLabel(m.lbl, p.labels) : null;
          const classes = ["mrow", m.id === p.selectedId && "sel", m.read && "read", !matching.has(m.id) && "filtered"].filter(Boolean).join(" ");
          const starTitle = m.starred ? tr("email.row.unstar", "Unstar") : tr("email.row.star", "Star");
          return (
            <div key={m.id} role="listitem" className={classes} data-id={m.id} onClick={() => p.onOpen(m)}>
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
                      p.onToggleStar(m.id);
                    }}
                  >
                    <Icon name="starred" />
                  </button>
                </div>
              </div>
            </div>
          );
        })}
        {note && (
          <div className="noresult">
            <p>{note[0]}</p>
            <p className="hint">{note[1]}</p>
          </div>
        )}
      </div>
    </div>
  );
}
