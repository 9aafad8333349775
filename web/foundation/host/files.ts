// Wrappers of the host's file commands. Read-like wrappers never reject; the ones that change
// files reject with an Error carrying the host's text (or the browser mode's refusal).
import { asError, errorText, invoke, isDesktop } from "./bridge";

/** One entry of a folder listing, as the host's list_dir answers it. */
export interface FsEntry {
  name: string;
  path: string;
  is_dir: boolean;
  size: number;
  /** Last write, whole seconds since 1970 (0 before then). */
  modified: number;
  /** Lower-case extension without the dot; "" when none. */
  ext: string;
}

export async function listDir(path: string, showHidden = false): Promise<FsEntry[]> {
  if (!isDesktop()) return [];
  try {
    return await invoke<FsEntry[]>("list_dir", { path, showHidden });
  } catch {
    return [];
  }
}

/** The file's text, or "Couldn't open preview: " and the reason, which callers show in its place. */
export async function readTextFile(path: string, maxBytes?: number): Promise<string> {
  if (!isDesktop()) return "";
  const args: Record<string, unknown> = { path };
  if (maxBytes !== undefined) args.maxBytes = maxBytes;
  try {
    return await invoke<string>("read_text_file", args);
  } catch (err) {
    return `Couldn't open preview: ${errorText(err)}`;
  }
}

export async function getHomeDir(): Promise<string> {
  if (!isDesktop()) return "";
  try {
    return await invoke<string>("home_dir");
  } catch {
    return "";
  }
}

async function changeFiles<T>(browserRefusal: string, command: string, args: Record<string, unknown>): Promise<T> {
  if (!isDesktop()) throw new Error(browserRefusal);
  try {
    return await invoke<T>(command, args);
  } catch (err) {
    throw asError(err);
  }
}

export function createFolder(path: string, name: string): Promise<string> {
  return changeFiles("Folders can only be created in the desktop app.", "create_dir", { path, name });
}

export function renameItem(from: string, toName: string): Promise<string> {
  return changeFiles("Renaming only works in the desktop app.", "rename_path", { from, toName });
}

export async function trashItems(paths: string[]): Promise<void> {
  await changeFiles("Deleting only works in the desktop app.", "trash_paths", { paths });
}

export function moveItem(from: string, toDir: string): Promise<string> {
  return changeFiles("Moving only works in the desktop app.", "move_path", { from, toDir });
}

export function copyItem(from: string, toDir: string): Promise<string> {
  return changeFiles("Copying only works in the desktop app.", "copy_path", { from, toDir });
}
