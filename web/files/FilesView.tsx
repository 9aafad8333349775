import { useCallback, useEffect, useMemo, useRef, useState, type MouseEvent } from "react";
import {
  copyItem,
  createFolder,
  getHomeDir,
  moveItem,
  openWithDefaultApp,
  parentPath,
  pickFolder,
  renameItem,
  revealInFolder,
  trashItems,
  type FsEntry,
} from "../foundation/host";
import { useResizablePane, useTimedValue } from "../foundation/hooks";
import { setSetting } from "../foundation/storage";
import { AiPane } from "./AiPane";
import { ContextMenu, menuPosition, NameDialog, Toast, TrashConfirm, type ContextMenuState, type FilesToast, type MenuAction, type NameDialogState } from "./Dialogs";
import { DuplicatesDialog } from "./DuplicatesDialog";
import { FirstRunCard, LoadingCard } from "./FirstRun";
import { BulkBar, EmptyState, Listing, type ListingHandlers } from "./Listing";
import { deriveListing, type KindFilter } from "./listing";
import { QuickLook } from "./QuickLook";
import { isBoolean, isPathList, isSortIndex, isViewMode, readChecked, readRoot, SETTING, type ViewMode } from "./settings";
import { FilterChips, Toolbar, type FilesClipboard } from "./Toolbar";
import { TreePane } from "./TreePane";
import { useDuplicates } from "./useDuplicates";
import { useFilesText } from "./useFilesText";
import { useFileThreads } from "./useFileThreads";
import { useFolderListing } from "./useFolderListing";
import { useFolderTree } from "./useFolderTree";
import { usePreview } from "./usePreview";
import "./files.css";

const TOAST_MS = 2600;

const NO_MENU: ContextMenuState = { open: false, x: 0, y: 0, path: null };
const failureText = (err: unknown) => (err instanceof Error ? err.message : String(err));
const isTextField = (t: EventTarget | null) => t instanceof HTMLInputElement || t instanceof HTMLTextAreaElement;

export function FilesView() {
  const { tx } = useFilesText();
  const [root, setRoot] = useState("");
  const [folder, setFolder] = useState("");
  const [loaded, setLoaded] = useState(false);
  const [reload, setReload] = useState(0);
  const [selection, setSelection] = useState<Set<string>>(new Set());
  const [kind, setKind] = useState<KindFilter>("all");
  const [view, setView] = useState<ViewMode>("list");
  const [sort, setSort] = useState(0);
  const [sortOpen, setSortOpen] = useState(false);
  const [search, setSearch] = useState("");
  const [hidden, setHidden] = useState<Set<string>>(new Set());
  const [showHidden, setShowHidden] = useState(false);
  const [prefsRead, setPrefsRead] = useState({ view: false, sort: false });
  const [menu, setMenu] = useState<ContextMenuState>(NO_MENU);
  const [nameDialog, setNameDialog] = useState<NameDialogState | null>(null);
  const [trashList, setTrashList] = useState<FsEntry[] | null>(null);
  const [clipboard, setClipboard] = useState<FilesClipboard | null>(null);
  const composer = useRef<HTMLInputElement>(null);

  const tree = useResizablePane({ settingKey: SETTING.treeWidth, initial: 210, min: 150, max: 460, dir: 1 });
  const aiPane = useResizablePane({ settingKey: SETTING.aiWidth, initial: 318, min: 240, max: 560, dir: -1 });
  const { value: toast, show: showToast } = useTimedValue<FilesToast>(TOAST_MS);
  const showFilesToast = useCallback((text: string, error = false) => showToast({ text, error }), [showToast]);
  const { entries, listing } = useFolderListing(folder, reload);
  const folderTree = useFolderTree(root, reload);
  const preview = usePreview();
  const ai = useFileThreads(tx);
  const reloadListing = useCallback(() => setReload((n) => n + 1), []);

  // Opening: the root first (it decides between the first run and the workspace), the rest in parallel.
  useEffect(() => {
    let open = true;
    void readRoot().then((stored) => {
      if (!open) return;
      setRoot(stored);
      setFolder(stored);
      setLoaded(true);
    });
    void readChecked(SETTING.view, isViewMode).then((v) => {
      if (!open) return;
      if (v) setView(v);
      setPrefsRead((r) => ({ ...r, view: true }));
    });
    void readChecked(SETTING.sort, isSortIndex).then((v) => {
      if (!open) return;
      if (v !== undefined) setSort(v);
      setPrefsRead((r) => ({ ...r, sort: true }));
    });
    void readChecked(SETTING.hidden, isPathList).then((v) => open && v && setHidden(new Set(v.filter((p) => typeof p === "string"))));
    void readChecked(SETTING.showHidden, isBoolean).then((v) => open && v !== undefined && setShowHidden(v));
    return () => {
      open = false;
    };
  }, []);

  const changeView = (mode: ViewMode) => {
    setView(mode);
    if (prefsRead.view) void setSetting(SETTING.view, mode);
  };
  const changeSort = (index: number) => {
    setSort(index);
    setSortOpen(false);
    if (prefsRead.sort) void setSetting(SETTING.sort, index);
  };

  const { shown, counts, shownPaths } = useMemo(
    () => deriveListing({ entries, sort, search, kind, hidden, showHidden }),
    [entries, sort, search, kind, hidden, showHidden],
  );

  // Every listing empties the selection; paths no longer shown leave it.
  useEffect(() => setSelection(new Set()), [folder, reload]);
  useEffect(() => {
    setSelection((s) => {
      const kept = [...s].filter((p) => shownPaths.has(p));
      return kept.length === s.size ? s : new Set(kept);
    });
  }, [shownPaths]);

  const navigateTo = (path: string) => setFolder(path);
  const chooseRoot = (path: string | null) => {
    if (!path) return;
    setRoot(path);
    setFolder(path);
    void setSetting(SETTING.root, path).then(() => setSetting(SETTING.sharedRoot, path));
  };
  const pickRoot = () => void pickFolder().then(chooseRoot);
  const useHomeAsRoot = () => void getHomeDir().then(chooseRoot);

  const openItem = (entry: FsEntry) => (entry.is_dir ? navigateTo(entry.path) : preview.openPreview(entry));
  const summarizeFile = (entry: FsEntry) => {
    if (entry.is_dir || ai.busy) return;
    void ai.askAboutFile(entry, tx("files.ai.summarizePrompt", "Summarize the file “{name}” for me. Please answer in English.", { name: entry.name }));
    composer.current?.focus();
  };

  const writeHidden = (next: Set<string>) => {
    setHidden(next);
    void setSetting(SETTING.hidden, [...next]);
  };
  const hidePaths = (paths: string[]) => {
    if (!paths.length) return;
    writeHidden(new Set([...hidden, ...paths]));
    if (preview.previewed && paths.includes(preview.previewed.path)) preview.closePreview();
    setSelection((s) => new Set([...s].filter((p) => !paths.includes(p))));
  };
  const unhidePaths = (paths: string[]) => {
    if (!paths.length) return;
    writeHidden(new Set([...hidden].filter((p) => !paths.includes(p))));
  };
  const toggleShowHidden = () => {
    setShowHidden(!showHidden);
    void setSetting(SETTING.showHidden, !showHidden);
  };

  const afterTrash = (paths: string[]) => {
    if (preview.previewed && paths.includes(preview.previewed.path)) preview.closePreview();
    ai.deleteThreads(paths);
  };
  const dup = useDuplicates(folder, {
    onTrashed: (entry) => {
      afterTrash([entry.path]);
      showFilesToast(tx("files.toast.movedTrashOne", "Moved “{name}” to the Trash.", { name: entry.name }));
      reloadListing();
    },
    onError: (text) => showFilesToast(text, true),
  });

  const trashConfirmed = async () => {
    const list = trashList ?? [];
    if (!list.length) return;
    const paths = list.map((e) => e.path);
    try {
      await trashItems(paths);
      afterTrash(paths);
      setSelection(new Set());
      showFilesToast(
        list.length === 1
          ? tx("files.toast.movedTrashOne", "Moved “{name}” to the Trash.", { name: list[0].name })
          : tx("files.toast.movedTrashMany", "Moved {n} items to the Trash.", { n: list.length }),
      );
    } catch (err) {
      showFilesToast(failureText(err), true);
    }
    setTrashList(null);
    reloadListing();
  };

  const submitNameDialog = async () => {
    if (!nameDialog) return;
    const name = nameDialog.value.trim();
    if (!name) return;
    try {
      if (nameDialog.mode === "create") {
        await createFolder(folder, name);
        showFilesToast(tx("files.toast.folderCreated", "Folder “{name}” created.", { name }));
      } else if (nameDialog.target) {
        await renameItem(nameDialog.target.path, name);
        showFilesToast(tx("files.toast.renamed", "Renamed."));
      }
      setNameDialog(null);
      reloadListing();
    } catch (err) {
      showFilesToast(failureText(err), true);
    }
  };

  const pasteClipboard = async () => {
    if (!clipboard) return;
    const { mode, entry } = clipboard;
    try {
      if (mode === "cut") {
        await moveItem(entry.path, folder);
        showFilesToast(tx("files.toast.moved", "Moved “{name}”.", { name: entry.name }));
        setClipboard(null);
      } else {
        await copyItem(entry.path, folder);
        showFilesToast(tx("files.toast.copied", "Copied “{name}”.", { name: entry.name }));
      }
      reloadListing();
    } catch (err) {
      showFilesToast(failureText(err), true);
    }
  };

  const openContextMenu = (event: MouseEvent, path: string) => {
    event.preventDefault();
    event.stopPropagation();
    setMenu({ open: true, path, ...menuPosition(event.clientX, event.clientY, window.innerWidth, window.innerHeight) });
  };
  const runMenuAction = (action: MenuAction) => {
    const path = menu.path;
    setMenu(NO_MENU);
    if (!path) return;
    if (action === "hide") return hidePaths([path]);
    if (action === "unhide") return unhidePaths([path]);
    const entry = entries.find((e) => e.path === path);
    if (!entry) return;
    if (action === "qv") openItem(entry);
    else if (action === "open") void openWithDefaultApp(path);
    else if (action === "reveal") void revealInFolder(path);
    else if (action === "rename") setNameDialog({ mode: "rename", value: entry.name, target: entry });
    else if (action === "cut" || action === "copy") setClipboard({ mode: action, entry });
    else if (action === "trash") setTrashList([entry]);
    else summarizeFile(entry);
  };

  // Window-wide keys, and any click or scroll closes the menus.
  const keyState = useRef({ shown, selection, previewed: preview.previewed, openPreview: preview.openPreview, closePreview: preview.closePreview });
  keyState.current = { shown, selection, previewed: preview.previewed, openPreview: preview.openPreview, closePreview: preview.closePreview };
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const s = keyState.current;
      if (e.key === "Escape" && s.previewed) s.closePreview();
      if (e.key !== " " || isTextField(e.target)) return;
      const target = s.shown.find((x) => s.selection.has(x.path)) ?? (s.selection.size ? undefined : s.shown.find((x) => !x.is_dir));
      if (!target || target.is_dir) return;
      e.preventDefault();
      s.openPreview(target);
    };
    // A click inside a menu is left to the menu: a real click lets this update render before the
    // item's own handler runs, which would remove the item or reopen the sort menu.
    const closeMenus = (e: Event) => {
      const inside = e.type === "click" && e.target instanceof Element ? e.target.closest(".ctxmenu, .sortwrap") : null;
      if (!inside?.closest(".sortwrap")) setSortOpen(false);
      if (!inside?.closest(".ctxmenu")) setMenu((m) => (m.open ? NO_MENU : m));
    };
    window.addEventListener("keydown", onKey);
    window.addEventListener("click", closeMenus, true);
    window.addEventListener("scroll", closeMenus, true);
    return () => {
      window.removeEventListener("keydown", onKey);
      window.removeEventListener("click", closeMenus, true);
      window.removeEventListener("scroll", closeMenus, true);
    };
  }, []);

  // One handler object for the whole visit; it calls the latest closures, so rows need not re-render.
  const latest = useRef({ openItem, openContextMenu, shown, shownPaths, selection, openPreview: preview.openPreview });
  latest.current = { openItem, openContextMenu, shown, shownPaths, selection, openPreview: preview.openPreview };
  const listingHandlers = useMemo<ListingHandlers>(
    () => ({
      onRowClick: (entry) => {
        setSelection(new Set([entry.path]));
        if (!entry.is_dir) latest.current.openPreview(entry);
      },
      onOpenItem: (entry) => latest.current.openItem(entry),
      onDoubleClick: (entry) => (entry.is_dir ? setFolder(entry.path) : void openWithDefaultApp(entry.path)),
      onToggleSelected: (path) =>
        setSelection((s) => {
          const next = new Set(s);
          if (!next.delete(path)) next.add(path);
          return next;
        }),
      onToggleSelectAll: () => {
        const { shown: list, shownPaths: paths, selection: chosen } = latest.current;
        setSelection(list.length > 0 && chosen.size >= list.length ? new Set() : new Set(paths));
      },
      onContextMenu: (event, path) => latest.current.openContextMenu(event, path),
    }),
    [],
  );

  if (!loaded) return <LoadingCard tx={tx} />;
  if (!root) return <FirstRunCard tx={tx} onPick={pickRoot} onHome={useHomeAsRoot} />;

  const selectedShown = shown.filter((e) => selection.has(e.path));
  const dirCount = entries.filter((e) => e.is_dir).length;
  const filtered = search.trim() !== "" || kind !== "all";
  const threadKey = preview.previewed?.path ?? "";
  const resizerTitle = tx("files.resize.title", "Drag to resize · double-click to reset");

  return (
    <div className="view files-view">
      <TreePane
        tx={tx}
        root={root}
        folder={folder}
        width={tree.width}
        expanded={folderTree.expanded}
        loading={folderTree.loading}
        childrenOf={folderTree.childrenOf}
        hidden={hidden}
        showHidden={showHidden}
        counts={{ n: entries.length, d: dirCount, f: entries.length - dirCount }}
        onToggle={folderTree.toggleTreeNode}
        onNavigate={navigateTo}
        onReload={reloadListing}
        onPickRoot={pickRoot}
      />
      <div className="pane-resizer tree-resizer" title={resizerTitle} onMouseDown={tree.onResizerMouseDown} onDoubleClick={tree.onResizerDoubleClick} />
      <section className="files">
        <Toolbar
          tx={tx}
          folder={folder}
          search={search}
          clipboard={clipboard}
          showHidden={showHidden}
          hiddenCount={hidden.size}
          sort={sort}
          sortOpen={sortOpen}
          view={view}
          onGoUp={() => folder && navigateTo(parentPath(folder))}
          onNavigate={navigateTo}
          onSearch={setSearch}
          onPickRoot={pickRoot}
          onNewFolder={() => setNameDialog({ mode: "create", value: "" })}
          onPaste={() => void pasteClipboard()}
          onReload={reloadListing}
          onDuplicates={dup.openDuplicates}
          onToggleHidden={toggleShowHidden}
          onSortOpen={setSortOpen}
          onSort={changeSort}
          onView={changeView}
        />
        <FilterChips tx={tx} kind={kind} counts={counts} onKind={setKind} />
        {!listing && shown.length === 0 ? (
          <EmptyState
            tx={tx}
            filtered={filtered}
            onClear={() => {
              setKind("all");
              setSearch("");
            }}
            onPick={pickRoot}
          />
        ) : (
          <Listing
            tx={tx}
            view={view}
            shown={shown}
            selection={selection}
            previewedPath={preview.previewed?.path ?? null}
            hidden={hidden}
            handlers={listingHandlers}
          />
        )}
        {selection.size > 0 ? (
          <BulkBar
            tx={tx}
            count={selection.size}
            shownCount={shown.length}
            allHidden={[...selection].every((p) => hidden.has(p))}
            onAsk={() => {
              const file = selectedShown.find((e) => !e.is_dir);
              if (file) summarizeFile(file);
            }}
            onHide={() => hidePaths([...selection])}
            onUnhide={() => unhidePaths([...selection])}
            onTrash={() => setTrashList(selectedShown)}
            onDeselect={() => setSelection(new Set())}
          />
        ) : null}
      </section>
      <div className="pane-resizer ai-resizer" title={resizerTitle} onMouseDown={aiPane.onResizerMouseDown} onDoubleClick={aiPane.onResizerDoubleClick} />
      <aside className="ai" style={{ width: aiPane.width }}>
        {preview.previewed ? (
          <QuickLook tx={tx} entry={preview.previewed} text={preview.previewText} reading={preview.reading} onClose={preview.closePreview} onAsk={summarizeFile} />
        ) : null}
        <AiPane
          tx={tx}
          thread={ai.threads[threadKey] ?? []}
          draft={ai.draft}
          busy={ai.busy}
          previewChars={preview.previewText.length}
          inputRef={composer}
          onDraft={ai.setDraft}
          onSend={() => ai.sendFilesQuestion(preview.previewed, folder, selectedShown.map((e) => e.name))}
        />
      </aside>
      <ContextMenu tx={tx} menu={menu} isHidden={menu.path !== null && hidden.has(menu.path)} onAction={runMenuAction} />
      {nameDialog ? (
        <NameDialog
          tx={tx}
          dialog={nameDialog}
          onChange={(value) => setNameDialog({ ...nameDialog, value })}
          onSubmit={() => void submitNameDialog()}
          onClose={() => setNameDialog(null)}
        />
      ) : null}
      {trashList && trashList.length ? (
        <TrashConfirm tx={tx} names={trashList.map((e) => e.name)} onConfirm={() => void trashConfirmed()} onCancel={() => setTrashList(null)} />
      ) : null}
      {dup.open ? <DuplicatesDialog tx={tx} dup={dup} folder={folder} /> : null}
      <Toast toast={toast} />
    </div>
  );
}
