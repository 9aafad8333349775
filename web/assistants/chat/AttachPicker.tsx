// The picker of files to attach: the top level of the workspace folder, searchable.
import { useEffect, useMemo, useRef, useState } from "react";
import { isExtractable } from "../../foundation/documents";
import { formatBytes } from "../../foundation/format";
import { getHomeDir, listDir, type FsEntry } from "../../foundation/host";
import { DocumentIcon } from "../../foundation/shell";
import { getSetting } from "../../foundation/storage";
import { PlusIcon } from "../shared/icons";
import type { TableText } from "../shared/useTableText";

/** The workspace folder's own files (not its folders), in listing order; [] on any failure. */
export async function loadPickerFiles(): Promise<FsEntry[]> {
  try {
    const root = await getSetting<unknown>("files.root", "");
    const folder = typeof root === "string" && root ? root : await getHomeDir();
    return (await listDir(folder)).filter((entry) => !entry.is_dir);
  } catch {
    return [];
  }
}

interface AttachPickerProps {
  tr: TableText;
  attachedPaths: string[];
  onPick: (entry: FsEntry) => Promise<void>;
  onAlreadyAttached: () => void;
}

export function AttachPicker({ tr, attachedPaths, onPick, onAlreadyAttached }: AttachPickerProps) {
  const [files, setFiles] = useState<FsEntry[]>([]);
  const [loading, setLoading] = useState(true);
  const [query, setQuery] = useState("");
  const alive = useRef(true);

  useEffect(() => {
    alive.current = true;
    void loadPickerFiles().then((list) => {
      if (!alive.current) return;
      setFiles(list);
      setLoading(false);
    });
    return () => {
      alive.current = false;
    };
  }, []);

  const shown = useMemo(() => {
    const q = query.trim().toLowerCase();
    return files.filter((f) => f.name.toLowerCase().includes(q));
  }, [files, query]);

  let status: string | null = null;
  if (loading) status = tr("chat.attach.loading");
  else if (!files.length) status = tr("chat.attach.none");
  else if (!shown.length) status = tr("chat.attach.noMatch");

  return (
    <div className="apick" data-menu-keep>
      <div className="ah">{tr("chat.attach.header")}</div>
      <input className="as" value={query} placeholder={tr("chat.attach.search")} onChange={(e) => setQuery(e.target.value)} />
      <div className="alist">
        {status ? <div className="aempty">{status}</div> : null}
        {shown.map((file) => (
          <button
            key={file.path}
            type="button"
            className="afile"
            onClick={() => (attachedPaths.includes(file.path) ? onAlreadyAttached() : void onPick(file))}
          >
            <span className="fic">
              <DocumentIcon />
            </span>
            <span className="fn">{file.name}</span>
            <span className="fm">
              {formatBytes(file.size)}
              {isExtractable(file.ext) ? "" : tr("chat.attach.cannotRead")}
            </span>
            <span className="add">
              <PlusIcon />
            </span>
          </button>
        ))}
      </div>
    </div>
  );
}
