import type { FsEntry } from "../foundation/host";
import { buttonRole } from "./buttonRole";
import { ChevronIcon, FolderIcon, FolderPlusIcon, RefreshIcon } from "./icons";
import { baseName } from "./paths";
import type { FilesText } from "./useFilesText";

export interface TreePaneProps {
  tx: FilesText;
  root: string;
  folder: string;
  width: number;
  expanded: ReadonlySet<string>;
  loading: ReadonlySet<string>;
  childrenOf: (path: string) => FsEntry[] | undefined;
  hidden: ReadonlySet<string>;
  showHidden: boolean;
  counts: { n: number; d: number; f: number };
  onToggle: (path: string) => void;
  onNavigate: (path: string) => void;
  onReload: () => void;
  onPickRoot: () => void;
}

export function TreePane(props: TreePaneProps) {
  const { tx, root, width, counts } = props;
  return (
    <aside className="tree" style={{ width }}>
      <div className="th">
        <span>{tx("files.tree.folders", "Folders")}</span>
        <span className="th-act" title={tx("files.reload", "Reload")} aria-label={tx("files.reload", "Reload")} {...buttonRole(props.onReload)}>
          <RefreshIcon />
        </span>
      </div>
      <div className="ftreelist">
        <TreeNode {...props} path={root} name={baseName(root) || tx("files.rootFolder", "Root folder")} depth={0} />
      </div>
      <span className="addsync" title={tx("files.addFolder.title", "Pick a folder on your machine as the root folder")} {...buttonRole(props.onPickRoot)}>
        <FolderPlusIcon />
        <span className="addsync-l">{tx("files.addFolder", "Add folder")}</span>
      </span>
      <div className="foot">
        <div className="foot-root">
          <FolderIcon />
          {tx("files.foot.root", "Root folder:")} {baseName(root)}
        </div>
        <div className="foot-counts">{tx("files.foot.counts", "{n} items · {d} folders · {f} files", counts)}</div>
      </div>
    </aside>
  );
}

function TreeNode(props: TreePaneProps & { path: string; name: string; depth: number }) {
  const { tx, path, name, depth, root, folder, expanded, loading, hidden, showHidden } = props;
  const isRoot = depth === 0;
  const open = expanded.has(path);
  const isLoading = loading.has(path);
  const known = props.childrenOf(path);
  const children = known?.filter((c) => showHidden || !hidden.has(c.path));
  const isHidden = !isRoot && hidden.has(path);
  const cls = ["tnode", "hasbadge", isRoot && "root", path === folder && "here", isHidden && "hiddenrow"].filter(Boolean).join(" ");
  const chev = ["tchev", open && "open", known && known.length === 0 && "empty", isLoading && "loading"].filter(Boolean).join(" ");
  const hiddenWord = tx("files.hidden.badge", "hidden");
  return (
    <>
      <div className={cls} style={{ paddingLeft: 10 + 15 * depth }} title={isHidden ? `${path} (${hiddenWord})` : path}>
        <span
          className={chev}
          title={open ? tx("files.tree.collapse", "Collapse") : tx("files.tree.expand", "Expand")}
          {...buttonRole(() => props.onToggle(path))}
        >
          {isLoading ? <RefreshIcon /> : <ChevronIcon />}
        </span>
        <span className="tnodename" {...buttonRole(() => props.onNavigate(path))}>
          <FolderIcon />
          <span className="tlabel">{name}</span>
        </span>
        {isHidden ? <span className="hidebadge">{hiddenWord}</span> : null}
      </div>
      {open && children
        ? children.map((child) => (
            <TreeNode key={child.path} {...props} path={child.path} name={child.name} depth={depth + 1} root={root} />
          ))
        : null}
    </>
  );
}
