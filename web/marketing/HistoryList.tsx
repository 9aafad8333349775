import type { Collection } from "../foundation/hooks";
import { onActivateKey } from "../foundation/shell";
import { Icon, outputIcon } from "./icons";
import { STATUS_KEYS, type MarketingOutput } from "./model";
import type { MarketingText } from "./useMarketingText";

export function HistoryList({
  text,
  outputs,
  shownId,
  onOpen,
  onDelete,
}: {
  text: MarketingText;
  outputs: Collection<MarketingOutput>;
  shownId: string | undefined;
  onOpen: (output: MarketingOutput) => void;
  onDelete: (id: string) => void;
}) {
  const { tr, value } = text;
  return (
    <>
      <div className="lh mt">{tr("marketing.history.title")}</div>
      {outputs.loading ? (
        <div className="histempty">{tr("marketing.history.loading")}</div>
      ) : outputs.items.length === 0 ? (
        <div className="histempty">{tr("marketing.history.empty")}</div>
      ) : (
        outputs.items.map((o) => {
          const on = o.id === shownId;
          const statusKey = Object.hasOwn(STATUS_KEYS, o.st) ? STATUS_KEYS[o.st] : undefined;
          return (
            <div
              key={o.id}
              className={on ? "histitem on" : "histitem"}
              role="button"
              tabIndex={0}
              aria-pressed={on}
              onClick={() => onOpen(o)}
              onKeyDown={onActivateKey(() => onOpen(o))}
            >
              <span className="tic">
                <Icon name={outputIcon(o.tpl, o.channel)} />
              </span>
              <span className="histtext">
                <b>{o.title}</b>
                <small>
                  {value(o.channel)}
                  <i className="dot" />
                  {o.when}
                </small>
              </span>
              <button
                type="button"
                className="hdel"
                title={tr("marketing.history.delete")}
                aria-label={tr("marketing.history.delete")}
                onClick={(event) => {
                  event.stopPropagation();
                  onDelete(o.id);
                }}
                onKeyDown={(event) => event.stopPropagation()}
              >
                <Icon name="trash" />
              </button>
              <span className={`hst ${o.st}`}>{statusKey ? tr(statusKey) : o.stLabel}</span>
            </div>
          );
        })
      )}
    </>
  );
}
