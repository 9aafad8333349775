import { formatBytes } from "../foundation/format";
import { fileUrl, isPreviewImage, openWithDefaultApp, revealInFolder, type FsEntry } from "../foundation/host";
import { CrossIcon, FileKindIcon } from "./icons";
import { fileKind, isTextExt } from "./kinds";
import { formatFileTime } from "./paths";
import { EXTRACTED_PREVIEW_EXTS } from "./usePreview";
import type { FilesText } from "./useFilesText";

export interface QuickLookProps {
  tx: FilesText;
  entry: FsEntry;
  text: string;
  reading: boolean;
  onClose: () => void;
  onAsk: (entry: FsEntry) => void;
}

function PreviewBody({ tx, entry, text, reading }: QuickLookProps) {
  const ext = entry.ext.toLowerCase();
  if (isPreviewImage(ext)) return <img className="fp-img" src={fileUrl(entry.path)} alt={entry.name} />;
  if (ext === "pdf") {
    // Sandboxed: no navigation of the window, pop-ups, forms or downloads. The web view's PDF viewer
    // needs scripts and its own origin; that origin is the local-file scheme's, never the app's,
    // and the bridge is given to the top frame only.
    return <iframe className="fp-doc" src={fileUrl(entry.path)} title={entry.name} sandbox="allow-scripts allow-same-origin" />;
  }
  if (isTextExt(ext) || EXTRACTED_PREVIEW_EXTS.has(ext)) {
    return <pre className="qvtext">{reading ? tx("files.reading", "Reading…") : text || tx("files.preview.noText", "No readable text in this file.")}</pre>;
  }
  return (
    <div className="fp-none">
      <FileKindIcon kind={fileKind(entry)} />
      <p>
        {tx("files.preview.cantPreviewPre", "Can't preview the")} <b>.{ext || "?"}</b> {tx("files.preview.cantPreviewMid", "format directly. Click")}{" "}
        <b>{tx("files.open", "Open")}</b> {tx("files.preview.cantPreviewPost", "to view it in an app.")}
      </p>
    </div>
  );
}

export function QuickLook(props: QuickLookProps) {
  const { tx, entry } = props;
  return (
    <section className="fprev" aria-label={entry.name}>
      <div className="fprev-h">
        <FileKindIcon kind={fileKind(entry)} cls="fprev-i" />
        <div className="fprev-t">
          <div className="fprev-name" title={entry.name}>
            {entry.name}
          </div>
          <div className="fprev-meta">
            {formatBytes(entry.size)} · {formatFileTime(entry.modified)}
          </div>
        </div>
        <button type="button" className="fprev-x" title={tx("files.preview.close", "Close preview")} aria-label={tx("files.preview.close", "Close preview")} onClick={props.onClose}>
          <CrossIcon />
        </button>
      </div>
      <div className="fprev-body">
        <PreviewBody {...props} />
      </div>
      <div className="fprev-acts">
        <button type="button" className="fp-btn" onClick={() => void openWithDefaultApp(entry.path)}>
          {tx("files.open", "Open")}
        </button>
        <button type="button" className="fp-btn" onClick={() => void revealInFolder(entry.path)}>
          {tx("files.finder", "File manager")}
        </button>
        <button type="button" className="fp-btn primary" onClick={() => props.onAsk(entry)}>
          {tx("files.askAI", "Ask AI")}
        </button>
      </div>
    </section>
  );
}
