// The middle pane: the list header with its count line, "All read" and search, and the rows. Only
// the rows in or near view are drawn, so a mailbox of thousands opens and searches at once.
import { useEffect, useMemo, useState } from "react";
import { SampleDataBanner } from "../foundation/components";
import { useVirtualRows } from "../foundation/hooks";
import { Icon } from "./icons";
import { searchMessages } from "./mailbox";
import { MessageRow } from "./MessageRow";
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
  onMarkAllRead: () => void;
  onClearSamples: () => void;
  onOpen: (message: EmailMessage) => void;
  onToggleStar: (id: string) => void;
}

// A row as drawn: 11 px padding each side, four lines and a 1 px border. Drawn rows are measured,
// so this only has to be close.
const ROW_HEIGHT = 94;

export function MessageList(p: Props) {
  const { tr, listed, labels } = p;
  // Kept here, not in the view, so a keystroke redraws only the list.
  const [search, setSearch] = useState("");
  const query = search.trim();
  const matching = useMemo(() => searchMessages(listed, query, labels), [listed, query, labels]);
  const rows = useVirtualRows<HTMLDivElement>({ count: matching.length, rowHeight: ROW_HEIGHT });

  // A selection that moves without a click (a folder change, an archived or sent mail) and a new
  // search bring the selected row into view, or the first row when the selected one is hidden.
  const selectedIndex = matching.findIndex((m) => m.id === p.selectedId);
  const { scrollToIndex } = rows;
  const hasRows = matching.length > 0;
  useEffect(() => {
    if (hasRows) scrollToIndex(Math.max(selectedIndex, 0));
  }, [selectedIndex, query, hasRows, scrollToIndex]);

  const total = listed.length;
  let countLine: string;
  if (query) {
    const noun = total === 1 ? tr("email.list.message", "message") : tr("email.list.messages", "messages");
    countLine = tr("email.list.matchOf", "{shown} of {total} {noun} match", { shown: matching.length, total, noun });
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
  } else if (matching.length === 0) {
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
            value={search}
            placeholder={tr("email.search.placeholder", "Search mail…")}
            aria-label={tr("email.search.placeholder", "Search mail…")}
            onChange={(e) => setSearch(e.target.value)}
          />
        </label>
      </div>
      <div className="mrows" role="list" ref={rows.scrollRef}>
        <div aria-hidden="true" style={{ height: rows.padTop }} />
        {rows.indexes.map((index) => {
          const m = matching[index];
          return (
            <MessageRow
              key={m.id}
              tr={tr}
              message={m}
              index={index}
              labels={p.labels}
              selected={m.id === p.selectedId}
              measureRef={rows.measureRow}
              onOpen={p.onOpen}
              onToggleStar={p.onToggleStar}
            />
          );
        })}
        <div aria-hidden="true" style={{ height: rows.padBottom }} />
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
