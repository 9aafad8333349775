// "Backup & restore": saves the whole workspace map to a file and replaces it with a file's.
// Every step before "Overwrite & restore" leaves the workspace untouched.
import { useEffect, useState } from "react";
import { isDesktop, pickFile, readTextFile, saveTextFile } from "../../foundation/host";
import {
  exportAllData,
  getDataFilePath,
  getDataFolderSize,
  restoreAllData,
  revealDataFolder,
  type DataFolderSize,
  type EncStatus,
  type WorkspaceMap,
} from "../../foundation/storage";
import { logActivity } from "../activity";
import {
  asBackupMap,
  backupFileName,
  decryptBackup,
  encryptBackup,
  fileNameOf,
  isEncryptedBackupText,
  parsePlainBackup,
} from "../backup";
import { Note, Row } from "../layout";
import { errorText, getEncStatus } from "../protection";
import { reloadSoon } from "../reload";
import { useNote } from "../useNote";
import { useSettingsText } from "../useSettingsText";
import { DataSize } from "./DataSize";
import { PasswordDialog } from "./PasswordDialog";

interface PendingRestore {
  map: WorkspaceMap;
  n: number;
  name: string;
}

// The whole file is read: the host's preview limit would cut a large backup.
const WHOLE_FILE_BYTES = 2 ** 31 - 1;

export function BackupRestoreCard() {
  const tr = useSettingsText();
  const [path, setPath] = useState("…");
  const [size, setSize] = useState<DataFolderSize | null>(null);
  const [enc, setEnc] = useState<EncStatus>({ encrypted: false, unlocked: false });
  const [busy, setBusy] = useState(false);
  const { note, show, clear } = useNote();
  const [pending, setPending] = useState<PendingRestore | null>(null);
  const [dialog, setDialog] = useState<"export" | "restore" | null>(null);
  const [dialogError, setDialogError] = useState("");
  const [locked, setLocked] = useState<{ text: string; name: string } | null>(null);

  useEffect(() => {
    let alive = true;
    void getDataFilePath().then((p) => alive && setPath(p));
    void getDataFolderSize().then((s) => alive && setSize(s));
    void getEncStatus().then((s) => alive && setEnc(s));
    return () => {
      alive = false;
    };
  }, []);

  const noPathNote = () => tr(isDesktop() ? "settings.picker.cancelled" : "settings.picker.desktopOnly");

  const exportBackup = async () => {
    clear();
    if (enc.encrypted === true) {
      setDialogError("");
      setDialog("export");
      return;
    }
    setBusy(true);
    try {
      const map = await exportAllData();
      const n = Object.keys(map).length;
      const saved = await saveTextFile(JSON.stringify(map, null, 2), backupFileName("plain"));
      if (saved) {
        void logActivity(`Exported backup (${n} keys) → ${saved}`);
        show(tr("settings.backup.exported", { n }));
      } else {
        show(noPathNote());
      }
    } catch {
      show(tr("settings.backup.exportFail"));
    } finally {
      setBusy(false);
    }
  };

  const exportWithPassword = async (password: string) => {
    setDialogError("");
    setBusy(true);
    try {
      const n = Object.keys(await exportAllData()).length;
      const text = await encryptBackup(password);
      const saved = await saveTextFile(text, backupFileName("password"));
      setDialog(null);
      if (saved) {
        void logActivity(`Exported ENCRYPTED backup (${n} keys) → ${saved}`);
        show(tr("settings.backup.encExported", { n }));
      } else {
        show(noPathNote());
      }
    } catch (err) {
      setDialogError(`${tr("settings.backup.exportFail")} ${errorText(err)}`);
    } finally {
      setBusy(false);
    }
  };

  const chooseRestore = async () => {
    clear();
    setLocked(null);
    const picked = await pickFile([{ name: "Korvane backup", extensions: ["json", "kvnbak", "txt"] }]);
    if (!picked) {
      if (isDesktop()) show(tr("settings.picker.cancelled"));
      return;
    }
    const text = await readTextFile(picked, WHOLE_FILE_BYTES);
    const name = fileNameOf(picked);
    if (isEncryptedBackupText(text)) {
      setLocked({ text, name });
      setDialogError("");
      setDialog("restore");
      return;
    }
    const map = parsePlainBackup(text);
    if (!map) return show(tr("settings.backup.invalid"));
    setPending({ map, n: Object.keys(map).length, name });
  };

  const openWithPassword = async (password: string) => {
    if (!locked) return;
    setDialogError("");
    setBusy(true);
    try {
      const map = asBackupMap(await decryptBackup(locked.text, password));
      if (!map) {
        setDialogError(tr("settings.backup.invalid"));
        return;
      }
      setDialog(null);
      setPending({ map, n: Object.keys(map).length, name: locked.name });
      setLocked(null);
    } catch {
      setDialogError(tr("settings.backup.pw.wrong"));
    } finally {
      setBusy(false);
    }
  };

  const overwrite = async () => {
    if (!pending) return;
    setBusy(true);
    try {
      await restoreAllData(pending.map);
      await logActivity(`Restored backup (${pending.n} keys) from ${pending.name}`);
      setPending(null);
      show(tr("settings.backup.restored"));
      // Busy stays on until the page reloads.
      reloadSoon();
    } catch {
      setBusy(false);
      show(tr("settings.backup.restoreFail"));
    }
  };

  const closeDialog = () => {
    setDialog(null);
    setDialogError("");
    setLocked(null);
  };

  return (
    <Row
      title={tr("settings.backup.title")}
      desc={
        <>
          {tr("settings.backup.desc")}
          {enc.encrypted === true && ` ${tr("settings.backup.encNote")}`}
        </>
      }
      extra={
        <>
          <div className="pathrow">
            <div className="pathline">
              <span className="path" title={path}>
                {path}
              </span>
              <span className="ver">{tr("settings.backup.onDisk")}</span>
            </div>
          </div>
          {size && size.dirBytes > 0 && (
            <div className="d">
              <DataSize size={size} lead={tr("settings.storage.used")} />
            </div>
          )}
          <Note note={note} />
          {pending && (
            <div className="set-pending">
              <div>{tr("settings.backup.confirm", { name: pending.name, n: pending.n })}</div>
              <div className="set-form-row">
                <button type="button" className="sbtn set-overwrite" disabled={busy} onClick={() => void overwrite()}>
                  {tr("settings.backup.confirmYes")}
                </button>
                <button type="button" className="sbtn" disabled={busy} onClick={() => setPending(null)}>
                  {tr("common.cancel")}
                </button>
              </div>
            </div>
          )}
        </>
      }
    >
      <div className="set-btncol">
        <button type="button" className="sbtn" disabled={busy} onClick={() => void exportBackup()}>
          {tr("settings.backup.export")}
        </button>
        <button type="button" className="sbtn" disabled={busy} onClick={() => void chooseRestore()}>
          {tr("settings.backup.restore")}
        </button>
        {isDesktop() && (
          <button type="button" className="sbtn" disabled={busy} onClick={() => void revealDataFolder()}>
            {tr("settings.backup.reveal")}
          </button>
        )}
      </div>
      <PasswordDialog
        open={dialog !== null}
        title={tr(dialog === "restore" ? "settings.backup.pw.restoreTitle" : "settings.backup.pw.exportTitle")}
        intro={tr(dialog === "restore" ? "settings.backup.pw.restoreIntro" : "settings.backup.pw.exportIntro")}
        okLabel={tr(dialog === "restore" ? "settings.backup.pw.restoreOk" : "settings.backup.pw.ok")}
        confirmField={dialog === "export"}
        busy={busy}
        error={dialogError}
        onSubmit={(password) => void (dialog === "restore" ? openWithPassword(password) : exportWithPassword(password))}
        onCancel={closeDialog}
      />
    </Row>
  );
}
