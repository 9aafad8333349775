import { memo, type MouseEvent } from "react";
import { formatBytes } from "../foundation/format";
import { useVirtualRows } from "../foundation/hooks";
import { fileUrl, isDesktop, isPreviewImage, type FsEntry } from "../foundation/host";
import { buttonRole } from "./buttonRole";
import { FileKindIcon, FolderCrossIcon, FolderPlusIcon } from "./icons";
import { badgeClassOf, extBadge, fileKind } from "./kinds";
import { formatFileTime } from "./paths";
import type { ViewMode } from "./settings";
import type { FilesText } from "./useFilesText";

export function ExtBadge({ entry }: { entry: FsEntry }) {
  const text = extBadge(entry);
  return text ? <span className={`kind ${badgeClassOf(fileKind(entry))}`}>{text}</span> : null;
}

/** The listing's actions; the view passes one object that stays the same while it is open. */
export interface ListingHandlers {
  onRowClick: (entry: FsEntry) => void;
  onOpenItem: (entry: FsEntry) => void;
  onDoubleClick: (entry: FsEntry) => void;
  onToggleSelected: (path: string) => void;
  onToggleSelectAll: () => void;
  onContextMenu: (event: MouseEvent, path: string) => void;
}

export interface ListingProps {
  tx: FilesText;
  view: ViewMode;
  shown: FsEntry[];
  selection: ReadonlySet<string>;
  previewedPath: string | null;
  hidden: ReadonlySet<string>;
  handlers: ListingHandlers;
}

function Check({ state, title, onToggle }: { state: "on" | "some" | ""; title?: string; onToggle: () => void }) {
  return (
    <span
      className={state ? `fcheck ${state}` : "fcheck"}
      role="checkbox"
      aria-checked={state === "on" ? true : state === "some" ? "mixed" : false}
      tabIndex={0}
      title={title}
      onClick={(e) => {
        e.stopPropagation();
        onToggle();
      }}
      onKeyDown={(e) => {
        if (e.key !== " " && e.key !== "Enter") return;
        e.preventDefault();
        e.stopPropagation();
        onToggle();
      }}
    />
  );
}

interface ItemProps {
  tx: FilesText;
  entry: FsEntry;
  hidden: boolean;
  handlers: ListingHandlers;
}

const HiddenBadge = ({ tx }: { tx: FilesText }) => <span className="hidebadge">{tx("files.hidden.badge", "hidden")}</span>;

// Rows and cards are memoised: a change of selection or preview re-renders only the items it touches.
const Card = memo(function Card({ tx, entry, hidden, handlers }: ItemProps) {
  const thumb = !entry.is_dir && isPreviewImage(entry.ext) ? fileUrl(entry.path) : "";
  return (
    <div
      className={["gcard", entry.is_dir && "folder", hidden && "hiddenrow"].filter(Boolean).join(" ")}
      onClick={() => handlers.onOpenItem(entry)}
      onContextMenu={(e) => handlers.onContextMenu(e, entry.path)}
    >
      {hidden ? <HiddenBadge tx={tx} /> : null}
      <div className="gthumb">{thumb ? <img src={thumb} alt={entry.name} loading="lazy" /> : <FileKindIcon kind={fileKind(entry)} />}</div>
      <div className="gname" title={entry.name}>
        {entry.name}
      </div>
      <div className="gmeta">
        <ExtBadge entry={entry} />
        {entry.is_dir ? tx("files.folder", "Folder") : formatBytes(entry.size)}
      </div>
    </div>
  );
});

interface RowProps extends ItemProps {
  index: number;
  checked: boolean;
  highlighted: boolean;
  measureRow: (element: Element | null) => void;
}

const Row = memo(function Row({ tx, entry, hidden, handlers, index, checked, highlighted, measureRow }: RowProps) {
  return (
    <div
      ref={measureRow}
      data-index={index}
      role="row"
      aria-rowindex={index + 2}
      className={["frow", "grid5", entry.is_dir && "folder", highlighted && "sel", hidden && "hiddenrow"].filter(Boolean).join(" ")}
      onClick={() => handlers.onRowClick(entry)}
      onDoubleClick={() => handlers.onDoubleClick(entry)}
      onContextMenu={(e) => handlers.onContextMenu(e, entry.path)}
    >
      <Check state={checked ? "on" : ""} onToggle={() => handlers.onToggleSelected(entry.path)} />
      <span className="fname">
        <FileKindIcon kind={fileKind(entry)} />
        <span
          className="fnametext"
          onClick={(e) => {
            e.stopPropagation();
            handlers.onOpenItem(entry);
          }}
        >
          {entry.name}
        </span>
        {entry.is_dir ? null : <ExtBadge entry={entry} />}
        {hidden ? <HiddenBadge tx={tx} /> : null}
      </span>
      <span className="muted">{entry.is_dir ? "—" : formatBytes(entry.size)}</span>
      <span className="muted">{formatFileTime(entry.modified)}</span>
    </div>
  );
});

// Only the rows in or near view are drawn; these first guesses of their heights (a list row, a
// line of cards with the gap below it) are replaced by the measured ones as rows are drawn.
const LIST_ROW_PX = 35;
const GRID_LINE_PX = 152;
/** The grid's cards per line; files.css gives its lines as many columns. */
const GRID_COLUMNS = 4;

/** Stands in for the rows that are not drawn, so the scroll bar covers the whole listing. */
const Spacer = ({ height }: { height: number }) => (height > 0 ? <div className="fspacer" aria-hidden="true" style={{ height }} /> : null);

export function Listing(props: ListingProps) {
  return props.view === "grid" ? <GridListing {...props} /> : <ListListing {...props} />;
}

function ListListing({ tx, shown, selection, previewedPath, hidden, handlers }: ListingProps) {
  const rows = useVirtualRows<HTMLDivElement>({ count: shown.length, rowHeight: LIST_ROW_PX });
  const allOn = shown.length > 0 && selection.size >= shown.length;
  return (
    <div className="flist" role="grid" aria-rowcount={shown.length + 1} ref={rows.scrollRef}>
      <div className="fhead grid5" role="row" aria-rowindex={1}>
        <Check
          state={allOn ? "on" : selection.size > 0 ? "some" : ""}
          title={allOn ? tx("files.selectAll.clear", "Clear the selection") : tx("files.selectAll.visible", "Select all {n} items shown", { n: shown.length })}
          onToggle={handlers.onToggleSelectAll}
        />
        <span>{tx("files.col.name", "Name")}</span>
        <span>{tx("files.col.size", "Size")}</span>
        <span>{tx("files.col.modified", "Modified")}</span>
      </div>
      <Spacer height={rows.padTop} />
      {rows.indexes.map((index) => {
        const entry = shown[index];
        return (
          <Row
            key={entry.path}
            tx={tx}
            entry={entry}
            index={index}
            hidden={hidden.has(entry.path)}
            handlers={handlers}
            checked={selection.has(entry.path)}
            highlighted={selection.has(entry.path) || entry.path === previewedPath}
            measureRow={rows.measureRow}
          />
        );
      })}
      <Spacer height={rows.padBottom} />
    </div>
  );
}

function GridListing({ tx, shown, hidden, handlers }: ListingProps) {
  const lines = useVirtualRows<HTMLDivElement>({ count: Math.ceil(shown.length / GRID_COLUMNS), rowHeight: GRID_LINE_PX });
  return (
    <div className="flist grid" ref={lines.scrollRef}>
      <Spacer height={lines.padTop} />
      {lines.indexes.map((line) => (
        <div key={line} className="gline" data-index={line} ref={lines.measureRow}>
          {shown.slice(line * GRID_COLUMNS, (line + 1) * GRID_COLUMNS).map((entry) => (
            <Card key={entry.path} tx={tx} entry={entry} hidden={hidden.has(entry.path)} handlers={handlers} />
          ))}
        </div>
      ))}
      <Spacer height={lines.padBottom} />
    </div>
  );
}

export function EmptyState({ tx, filtered, onClear, onPick }: { tx: FilesText; filtered: boolean; onClear: () => void; onPick: () => void }) {
  const pick = (
    <button type="button" onClick={onPick}>
      {tx("files.pickFolder", "Pick folder")}
    </button>
  );
  if (!isDesktop()) {
    return (
      <div className="fempty">
        <FolderCrossIcon />
        <h3>{tx("files.empty.webTitle", "Open in the app to browse real files")}</h3>
        <p>{tx("files.empty.webDesc", "Web browsers can't access the disk. Open Korvane in the desktop app to browse your machine's real files.")}</p>
        {pick}
      </div>
    );
  }
  return (
    <div className="fempty">
      <FolderPlusIcon />
      <h3>{tx("files.empty.title", "Empty folder")}</h3>
      <p>{filtered ? tx("files.empty.noMatch", "No items match the filter/search in this folder.") : tx("files.empty.noItems", "This folder has no items, or it couldn't be read.")}</p>
      {filtered ? (
        <button type="button" onClick={onClear}>
          {tx("files.empty.clearFilters", "Clear filters")}
        </button>
      ) : (
        pick
      )}
    </div>
  );
}

export interface BulkBarProps {
  tx: FilesText;
  count: number;
  shownCount: number;
  allHidden: boolean;
  onAsk: () => void;
  onHide: () => void;
  onUnhide: () => void;
  onTrash: () => void;
  onDeselect: () => void;
}

export function BulkBar(p: BulkBarProps) {
  const { tx } = p;
  return (
    <div className="bulk">
      <span title={tx("files.bulk.scope", "Only the {m} items currently shown can be selected", { m: p.shownCount })}>
        <b>
          {p.count} {tx("files.bulk.items", "items")}
        </b>{" "}
        {tx("files.bulk.selected", "selected")}
      </span>
      <span className="sp" />
      <span className="ba" {...buttonRole(p.onAsk)}>
        {tx("files.askAI", "Ask AI")}
      </span>
      {p.allHidden ? (
        <span className="ba ghost" {...buttonRole(p.onUnhide)}>
          {tx("files.unhide", "Unhide")}
        </span>
      ) : (
        <span className="ba ghost" {...buttonRole(p.onHide)}>
          {tx("files.hide", "Hide")}
        </span>
      )}
      <span className="ba danger" {...buttonRole(p.onTrash)}>
        {tx("files.moveToTrash", "Move to Trash")}
      </span>
      <span className="ba ghost" {...buttonRole(p.onDeselect)}>
        {tx("files.deselect", "Deselect")}
      </span>
    </div>
  );
}
