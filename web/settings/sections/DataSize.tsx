import { formatBytes } from "../../foundation/format";
import type { DataFolderSize } from "../../foundation/storage";
import { useSettingsText } from "../useSettingsText";

/** The data file's size and, when it differs, the whole data folder's; then the note on workspace files. */
export function DataSize({ size, lead }: { size: DataFolderSize; lead?: string }) {
  const tr = useSettingsText();
  return (
    <>
      <div>
        {lead && `${lead} `}
        <b>{formatBytes(size.fileBytes)}</b> {tr("settings.storage.usedFile")}
        {size.dirBytes !== size.fileBytes && (
          <>
            {" · "}
            <b>{formatBytes(size.dirBytes)}</b> {tr("settings.storage.usedFolder")}
          </>
        )}
      </div>
      <div>{tr("settings.storage.usedNote")}</div>
    </>
  );
}
