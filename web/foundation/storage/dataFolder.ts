// Where the map lives, for the Settings screens.
import { invoke, isDesktop, listDir, revealInFolder } from "../host";
import { DATA_FILE_NAME } from "./keys";

export interface DataFolderSize {
  /** Size of the plain store file (0 when there is none, as while the map is encrypted). */
  fileBytes: number;
  /** Sum of the sizes of the files directly in the application-data folder. */
  dirBytes: number;
}

function trimSeparators(path: string): string {
  return path.replace(/[\\/]+$/, "");
}

function appDataDir(): Promise<string> {
  return invoke<string>("plugin:path|resolve_directory", { directory: "appData" });
}

/** A text for display naming the store file (also while the map is encrypted). */
export async function getDataFilePath(): Promise<string> {
  if (!isDesktop()) return "Browser localStorage (dev)";
  try {
    const dir = await appDataDir();
    const sep = dir.includes("\\") ? "\\" : "/";
    return trimSeparators(dir) + sep + DATA_FILE_NAME;
  } catch {
    return `${DATA_FILE_NAME} (app data folder)`;
  }
}

/** Shows the application-data folder in the system's file manager; a failure is not reported. */
export async function revealDataFolder(): Promise<void> {
  if (!isDesktop()) return;
  try {
    await revealInFolder(await appDataDir());
  } catch {
    // Nothing the user could act on.
  }
}

export async function getDataFolderSize(): Promise<DataFolderSize> {
  if (!isDesktop()) return { fileBytes: 0, dirBytes: 0 };
  try {
    const entries = await listDir(trimSeparators(await appDataDir()), true);
    let dirBytes = 0;
    let fileBytes = 0;
    for (const entry of entries) {
      if (entry.is_dir) continue;
      dirBytes += entry.size;
      if (entry.name === DATA_FILE_NAME) fileBytes = entry.size;
    }
    return { fileBytes, dirBytes };
  } catch {
    return { fileBytes: 0, dirBytes: 0 };
  }
}
