import { useEffect, useState } from "react";
import { isDesktop, pickFolder } from "../../foundation/host";
import { getSetting, setSetting } from "../../foundation/storage";
import { logActivity } from "../activity";
import { Note, Row } from "../layout";
import { useNote } from "../useNote";
import { useSettingsText } from "../useSettingsText";

/** The workspace folder, which the Files view and AI Chat read; both settings always hold the same path. */
export function StorageFolderCard() {
  const tr = useSettingsText();
  const [folder, setFolder] = useState("");
  const { note, show, clear } = useNote();

  useEffect(() => {
    let alive = true;
    void (async () => {
      const files = await getSetting<string>("files.root", "");
      const chosen = files || (await getSetting<string>("storage.root", ""));
      if (alive) setFolder(typeof chosen === "string" ? chosen : "");
    })();
    return () => {
      alive = false;
    };
  }, []);

  const change = async () => {
    clear();
    const path = await pickFolder();
    if (!path) return show(tr(isDesktop() ? "settings.picker.cancelled" : "settings.picker.desktopOnly"));
    setFolder(path);
    await setSetting("storage.root", path);
    await setSetting("files.root", path);
    void logActivity(`Changed storage folder → ${path}`);
    show(tr("settings.storage.saved"), "ok", 3000);
  };

  return (
    <Row
      title={tr("settings.storage.folder")}
      extra={
        <div className="pathrow">
          <div className="pathline">
            <span className="path" title={folder}>
              {folder || tr("settings.storage.none")}
            </span>
            {folder && <span className="ver">{tr("settings.storage.remembered")}</span>}
          </div>
          <Note note={note} />
        </div>
      }
    >
      <button type="button" className="sbtn" onClick={() => void change()}>
        {tr("settings.storage.change")}
      </button>
    </Row>
  );
}
