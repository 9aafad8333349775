// The shell's file dialogs, and saving a text through the save dialog.
import { asError, invoke, isDesktop } from "./bridge";

export interface FileFilter {
  name: string;
  /** Extensions without the dot. */
  extensions: string[];
}

async function openDialog(options: Record<string, unknown>): Promise<string | null> {
  if (!isDesktop()) return null;
  try {
    const chosen = await invoke<unknown>("plugin:dialog|open", { options });
    return typeof chosen === "string" ? chosen : null;
  } catch {
    return null;
  }
}

export function pickFolder(): Promise<string | null> {
  return openDialog({ directory: true, multiple: false });
}

export function pickFile(filters: FileFilter[]): Promise<string | null> {
  return openDialog({ directory: false, multiple: false, filters });
}

/**
 * Asks where to save `content` and writes it there. Answers the chosen path, or null when the
 * user cancels (and in the browser mode, which has no dialog). A dialog or write failure rejects
 * with an Error carrying the host's text, so no caller mistakes it for a cancel or a success.
 */
export async function saveTextFile(content: string, defaultName: string): Promise<string | null> {
  if (!isDesktop()) return null;
  try {
    const path = await invoke<unknown>("plugin:dialog|save", { options: { defaultPath: defaultName } });
    if (typeof path !== "string") return null;
    await invoke("write_text_file", { path, content });
    return path;
  } catch (err) {
    throw asError(err);
  }
}
