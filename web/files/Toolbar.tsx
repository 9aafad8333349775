import type { FsEntry } from "../foundation/host";
import { buttonRole } from "./buttonRole";
import {
  CheckIcon,
  ClipboardIcon,
  EyeIcon,
  FileKindIcon,
  FolderPlusIcon,
  GridIcon,
  HouseIcon,
  LayersIcon,
  ListIcon,
  RefreshIcon,
  SearchIcon,
  SortIcon,
  UpIcon,
  FolderIcon,
} from "./icons";
import { KIND_FILTERS, SORT_OPTIONS, type KindCounts, type KindFilter } from "./listing";
import { breadcrumbsOf } from "./paths";
import type { ViewMode } from "./settings";
import type { FilesText } from "./useFilesText";

export interface FilesClipboard {
  mode: "cut" | "copy";
  entry: FsEntry;
}

export interface ToolbarProps {
  tx: FilesText;
  folder: string;
  search: string;
  clipboard: FilesClipboard | null;
  showHidden: boolean;
  hiddenCount: number;
  sort: number;
  sortOpen: boolean;
  view: ViewMode;
  onGoUp: () => void;
  onNavigate: (path: string) => void;
  onSearch: (text: string) => void;
  onPickRoot: () => void;
  onNewFolder: () => void;
  onPaste: () => void;
  onReload: () => void;
  onDuplicates: () => void;
  onToggleHidden: () => void;
  onSortOpen: (open: boolean) => void;
  onSort: (index: number) => void;
  onView: (mode: ViewMode) => void;
}

export function Toolbar(p: ToolbarProps) {
  const { tx } = p;
  const crumbs = breadcrumbsOf(p.folder);
  const pasteTitle = p.clipboard
    ? tx("files.paste.title", "Paste {mode} “{name}” into this folder", {
        mode: p.clipboard.mode === "cut" ? tx("files.paste.move", "(move)") : tx("files.paste.copy", "(copy)"),
        name: p.clipboard.entry.name,
      })
    : "";
  return (
    <div className="fbar">
      <button type="button" className="fbtn icon" title={tx("files.goUp", "Go to parent folder")} aria-label={tx("files.goUp", "Go to parent folder")} onClick={p.onGoUp}>
        <UpIcon />
      </button>
      <nav className="crumb crumb2">
        <HouseIcon />
        {crumbs.map((c, i) =>
          i === crumbs.length - 1 ? (
            <b key={c.path} className="here">
              {c.name}
            </b>
          ) : (
            <span key={c.path}>
              <span className="clink" {...buttonRole(() => p.onNavigate(c.path))}>
                {c.name}
              </span>
              <span className="cs">/</span>
            </span>
          ),
        )}
      </nav>
      <span className="fbar-sp" />
      <label className="search">
        <SearchIcon />
        <input
          className="searchinp"
          value={p.search}
          placeholder={tx("files.search.placeholder", "Search in folder…")}
          onChange={(e) => p.onSearch(e.target.value)}
        />
      </label>
      <button type="button" className="fbtn" title={tx("files.pickFolder.title", "Pick the root folder on your machine")} onClick={p.onPickRoot}>
        <FolderIcon />
        {tx("files.pickFolder", "Pick folder")}
      </button>
      <button type="button" className="fbtn" title={tx("files.newFolder.title", "Create a new folder in the current folder")} aria-label={tx("files.newFolder.title", "Create a new folder in the current folder")} onClick={p.onNewFolder}>
        <FolderPlusIcon />
        {tx("files.newFolder", "New folder")}
      </button>
      {p.clipboard ? (
        <button type="button" className="fbtn" title={pasteTitle} aria-label={tx("files.paste", "Paste")} onClick={p.onPaste}>
          <ClipboardIcon />
          {tx("files.paste", "Paste")}
        </button>
      ) : null}
      <button type="button" className="fbtn" title={tx("files.reloadList.title", "Reload the list")} onClick={p.onReload}>
        <RefreshIcon />
        {tx("files.reload", "Reload")}
      </button>
      <button type="button" className="fbtn" title={tx("files.dup.scanTitle", "Scan this folder for duplicate files")} aria-label={tx("files.dup.scanTitle", "Scan this folder for duplicate files")} onClick={p.onDuplicates}>
        <LayersIcon />
        {tx("files.dup.find", "Find duplicates")}
      </button>
      <button
        type="button"
        className={p.showHidden ? "fbtn on" : "fbtn"}
        title={p.showHidden ? tx("files.hidden.hideTitle", "Hide hidden items") : tx("files.hidden.showTitle", "Show hidden items")}
        onClick={p.onToggleHidden}
      >
        <EyeIcon crossed={p.showHidden} />
        {tx("files.hidden.show", "Show hidden")}
        {p.hiddenCount > 0 ? <span className="hcount">{p.hiddenCount}</span> : null}
      </button>
      <span className="sortwrap">
        <button
          type="button"
          className="fbtn"
          onClick={(e) => {
            e.stopPropagation();
            p.onSortOpen(!p.sortOpen);
          }}
        >
          <SortIcon />
          {tx("files.sort", "Sort")}
        </button>
        <div className={p.sortOpen ? "sortmenu open" : "sortmenu"} role="menu">
          {SORT_OPTIONS.map((o, i) => (
            <span key={o.key} className={i === p.sort ? "sorti on" : "sorti"} {...buttonRole(() => p.onSort(i))} role="menuitemradio" aria-checked={i === p.sort}>
              <CheckIcon />
              {tx(o.key, o.en)}
            </span>
          ))}
        </div>
      </span>
      <span className="vtoggle">
        <button type="button" className={p.view === "list" ? "on" : ""} title={tx("files.view.list", "List")} aria-label={tx("files.view.list", "List")} onClick={() => p.onView("list")}>
          <ListIcon />
        </button>
        <button type="button" className={p.view === "grid" ? "on" : ""} title={tx("files.view.grid", "Grid")} aria-label={tx("files.view.grid", "Grid")} onClick={() => p.onView("grid")}>
          <GridIcon />
        </button>
      </span>
    </div>
  );
}

const FILTER_LABELS: Record<KindFilter, [string, string]> = {
  all: ["files.filter.all", "All"],
  folder: ["files.filter.folder", "Folders"],
  pdf: ["files.filter.pdf", "PDF"],
  doc: ["files.filter.doc", "Documents"],
  xls: ["files.filter.xls", "Spreadsheets"],
  img: ["files.filter.img", "Images"],
  txt: ["files.filter.txt", "Text"],
};

export function FilterChips({ tx, kind, counts, onKind }: { tx: FilesText; kind: KindFilter; counts: KindCounts; onKind: (k: KindFilter) => void }) {
  return (
    <div className="filtrow">
      {KIND_FILTERS.map((k) => (
        <span key={k} className={k === kind ? "fchip on" : "fchip"} aria-pressed={k === kind} {...buttonRole(() => onKind(k))}>
          {k === "all" ? <ListIcon /> : <FileKindIcon kind={k} cls={k === "folder" ? "fi" : undefined} />}
          {tx(...FILTER_LABELS[k])}
          {counts[k] > 0 ? <span className="fcx">{counts[k]}</span> : null}
        </span>
      ))}
    </div>
  );
}
