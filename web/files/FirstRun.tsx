import { isDesktop } from "../foundation/host";
import { FolderCrossIcon, FolderPlusIcon, RefreshIcon } from "./icons";
import type { FilesText } from "./useFilesText";

export function LoadingCard({ tx }: { tx: FilesText }) {
  return (
    <div className="view files-view fcenter">
      <div className="fcard">
        <RefreshIcon cls="spin" />
        <p>{tx("files.loading", "Loading…")}</p>
      </div>
    </div>
  );
}

export function FirstRunCard({ tx, onPick, onHome }: { tx: FilesText; onPick: () => void; onHome: () => void }) {
  const desktop = isDesktop();
  return (
    <div className="view files-view fcenter">
      <div className="fcard">
        {desktop ? <FolderPlusIcon /> : <FolderCrossIcon />}
        <h2>
          {desktop
            ? tx("files.firstrun.title", "Choose your workspace folder")
            : tx("files.firstrun.titleWeb", "Open in the app to choose a workspace")}
        </h2>
        <p>
          {desktop
            ? tx("files.firstrun.desc", "Pick the folder Korvane should open as your workspace root. You can change it later in Settings.")
            : tx("files.firstrun.descWeb", "Web browsers can't access the disk. Open Korvane in the desktop app to pick your workspace folder.")}
        </p>
        {desktop ? (
          <div className="fcard-btns">
            <button type="button" className="primary" onClick={onPick}>
              {tx("files.firstrun.choose", "Choose folder…")}
            </button>
            <button type="button" onClick={onHome}>
              {tx("files.firstrun.useHome", "Use Home folder")}
            </button>
          </div>
        ) : null}
      </div>
    </div>
  );
}
