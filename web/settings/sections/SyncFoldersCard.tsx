import { useEffect, useState } from "react";
import { isDesktop, pickFolder } from "../../foundation/host";
import { logActivity } from "../activity";
import { PlusIcon } from "../icons";
import { Note, Row } from "../layout";
import { readSyncFolders, writeSyncFolders } from "../syncFolders";
import { useNote } from "../useNote";
import { useSettingsText } from "../useSettingsText";

export function SyncFoldersCard() {
  const tr = useSettingsText();
  const [folders, setFolders] = useState<string[]>([]);
  const { note, show, clear } = useNote();

  useEffect(() => {
    let alive = true;
    void readSyncFolders().then((list) => alive && setFolders(list));
    return () => {
      alive = false;
    };
  }, []);

  const add = async () => {
    clear();
    const path = await pickFolder();
    if (!path) return show(tr(isDesktop() ? "settings.picker.cancelled" : "settings.picker.desktopOnlyShort"));
    if (folders.includes(path)) return show(tr("settings.sync.dup"));
    const next = [...folders, path];
    setFolders(next);
    await writeSyncFolders(next);
    void logActivity(`Added sync folder → ${path}`);
  };

  const remove = async (path: string) => {
    clear();
    const next = folders.filter((p) => p !== path);
    setFolders(next);
    await writeSyncFolders(next);
    void logActivity(`Removed sync folder → ${path}`);
  };

  return (
    <Row
      title={tr("settings.sync.folders")}
      extra={
        <div className="pathrow">
          {folders.length === 0 && <div className="set-note">{tr("settings.sync.empty")}</div>}
          {folders.map((path) => (
            <div className="pathline" key={path}>
              <span className="path" title={path}>
                {path}
              </span>
              <button
                type="button"
                className="sbtn"
                aria-label={`${tr("settings.sync.remove")} ${path}`}
                onClick={() => void remove(path)}
              >
                {tr("settings.sync.remove")}
              </button>
            </div>
          ))}
          <Note note={note} />
        </div>
      }
    >
      <button type="button" className="sbtn" onClick={() => void add()}>
        <PlusIcon />
        {tr("settings.sync.add")}
      </button>
    </Row>
  );
}
