import { TrashIcon } from "../shared/icons";
import { formatDayTime } from "../shared/time";
import type { TableText } from "../shared/useTableText";
import { AUTO_DETECT, historySnippet, type TranslationEntry } from "./translate";

interface HistoryPanelProps {
  tr: TableText;
  loading: boolean;
  entries: TranslationEntry[];
  shownId: string | null;
  onOpen: (entry: TranslationEntry) => void;
  onDelete: (id: string) => void;
}

export function HistoryPanel({ tr, loading, entries, shownId, onOpen, onDelete }: HistoryPanelProps) {
  const words = { today: tr("translate.when.today"), yesterday: tr("translate.when.yesterday") };
  let status: string | null = null;
  if (loading) status = tr("translate.history.loading");
  else if (!entries.length) status = tr("translate.history.empty");
  return (
    <aside className="trside">
      <div className="trsidehd">{tr("translate.history.title")}</div>
      <div className="trlist">
        {status ? <div className="trhistempty">{status}</div> : null}
        {loading
          ? null
          : entries.map((entry) => (
              <div key={entry.id} className={`trhist${entry.id === shownId ? " on" : ""}`} onClick={() => onOpen(entry)}>
                <div className="trhist-top">
                  <span className="trhist-lang">
                    {entry.source === AUTO_DETECT ? tr("translate.hist.any") : entry.source} → {entry.target}
                  </span>
                  <button
                    type="button"
                    className="trhist-del"
                    title={tr("translate.hist.delete")}
                    aria-label={tr("translate.hist.delete")}
                    onClick={(e) => {
                      e.stopPropagation();
                      onDelete(entry.id);
                    }}
                  >
                    <TrashIcon />
                  </button>
                </div>
                <div className="trhist-in">{historySnippet(entry.input)}</div>
                <div className="trhist-out">{historySnippet(entry.output)}</div>
                <div className="trhist-when">{formatDayTime(entry.createdAt, words)}</div>
              </div>
            ))}
      </div>
      <div className="trsidefoot">
        <span className="trsidefoot-dot" />
        {tr("translate.sidefoot")}
      </div>
    </aside>
  );
}
