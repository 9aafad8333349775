import { formatBytes } from "../foundation/format";
import { openWithDefaultApp, revealInFolder } from "../foundation/host";
import { Modal, TrashConfirm } from "./Dialogs";
import { DUP_MAX_DEPTH, wastedBytes } from "./duplicates";
import { CrossIcon, FileKindIcon, LayersCrossIcon, LayersIcon, RefreshIcon } from "./icons";
import { fileKind } from "./kinds";
import { baseName } from "./paths";
import type { useDuplicates } from "./useDuplicates";
import type { FilesText } from "./useFilesText";

type Duplicates = ReturnType<typeof useDuplicates>;

const grouped = (n: number) => n.toLocaleString("en-US");

function Body({ tx, dup }: { tx: FilesText; dup: Duplicates }) {
  const rescan = (
    <button type="button" className="dupbtn" onClick={() => void dup.scanDuplicates()}>
      {tx("files.dup.rescan", "Rescan")}
    </button>
  );
  if (dup.scanning) {
    return (
      <div className="dupscan" role="status">
        <RefreshIcon cls="spin" />
        <span>
          {tx("files.dup.scanning", "Scanning…")} {grouped(dup.count)} {tx("files.dup.files", "files")}
        </span>
        <button type="button" className="dupcancel" onClick={dup.cancelDuplicateScan}>
          {tx("files.cancel", "Cancel")}
        </button>
      </div>
    );
  }
  if (!dup.groups) {
    if (!dup.cancelled) return null;
    return (
      <div className="dupempty">
        <LayersIcon />
        <h3>{tx("files.dup.cancelledTitle", "Scan cancelled")}</h3>
        <p>{tx("files.dup.cancelledDesc", "The duplicate scan was stopped after {n} files. Run it again to finish.", { n: grouped(dup.count) })}</p>
        {rescan}
      </div>
    );
  }
  if (dup.groups.length === 0) {
    return (
      <div className="dupempty">
        <LayersCrossIcon />
        <h3>{tx("files.dup.noneTitle", "No duplicates found")}</h3>
        <p>{tx("files.dup.noneDesc", "Nothing in this folder shares the same size and name.")}</p>
        {rescan}
      </div>
    );
  }
  const total = dup.groups.reduce((sum, g) => sum + wastedBytes(g), 0);
  const n = dup.groups.length;
  return (
    <>
      <div className="dupstat">
        <span>
          <b>{n}</b> {n === 1 ? tx("files.dup.groupsOne", "duplicate group") : tx("files.dup.groupsMany", "duplicate groups")} · <b>{formatBytes(total)}</b>{" "}
          {tx("files.dup.wasted", "wasted space")}
        </span>
        <button type="button" className="dupbtn" title={tx("files.dup.scanAgain", "Scan again")} onClick={() => void dup.scanDuplicates()}>
          <RefreshIcon />
          {tx("files.dup.rescan", "Rescan")}
        </button>
      </div>
      <div className="duplist">
        {dup.groups.map((g) => (
          <div className="dupgroup" key={g.key}>
            <div className="dupgh">
              <FileKindIcon kind={fileKind(g.items[0])} />
              <span className="dupname" title={g.name}>
                {g.name}
              </span>
              <span className="dupsize">
                {formatBytes(g.size)} · {g.items.length} {tx("files.dup.copies", "copies")}
              </span>
            </div>
            {g.items.map((item) => (
              <div className="dupitem" key={item.path}>
                <span className="duppath" title={item.path}>
                  <bdi>{item.path}</bdi>
                </span>
                <button type="button" className="da" title={tx("files.ctx.reveal", "Show in file manager")} onClick={() => void revealInFolder(item.path)}>
                  {tx("files.reveal", "Reveal")}
                </button>
                <button type="button" className="da" title={tx("files.ctx.openExternal", "Open in external app")} onClick={() => void openWithDefaultApp(item.path)}>
                  {tx("files.open", "Open")}
                </button>
                <button type="button" className="da danger" title={tx("files.moveToTrash", "Move to Trash")} onClick={() => dup.setPending(item)}>
                  {tx("files.trash", "Trash")}
                </button>
              </div>
            ))}
          </div>
        ))}
      </div>
    </>
  );
}

export function DuplicatesDialog({ tx, dup, folder }: { tx: FilesText; dup: Duplicates; folder: string }) {
  return (
    <>
      <Modal onClose={dup.closeDuplicates} cls="dupcard">
        <div className="duph">
          <LayersIcon />
          <h3>{tx("files.dup.find", "Find duplicates")}</h3>
          <button type="button" className="fprev-x" title={tx("files.close", "Close")} aria-label={tx("files.close", "Close")} onClick={dup.closeDuplicates}>
            <CrossIcon />
          </button>
        </div>
        <div className="dupsub">
          {tx("files.dup.subPre", "In")} <b>{baseName(folder)}</b> {tx("files.dup.subPost", "· matched by size + name, up to {n} levels deep", { n: DUP_MAX_DEPTH })}
        </div>
        <Body tx={tx} dup={dup} />
      </Modal>
      {dup.pending ? (
        <TrashConfirm tx={tx} names={[dup.pending.name]} onConfirm={() => void dup.trashDuplicate()} onCancel={() => dup.setPending(null)} />
      ) : null}
    </>
  );
}
