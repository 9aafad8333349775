// Opening files, folders and links outside the app. None of these report a failure.
import { invoke, isDesktop } from "./bridge";

export async function openWithDefaultApp(path: string): Promise<void> {
  if (!isDesktop()) return;
  await invoke("plugin:opener|open_path", { path }).catch(() => {});
}

export async function revealInFolder(path: string): Promise<void> {
  if (!isDesktop()) return;
  await invoke("plugin:opener|reveal_item_in_dir", { paths: [path] }).catch(() => {});
}

/**
 * Opens a link in the system's browser (desktop) or in a new tab (browser mode). On the desktop a
 * refused link is dropped: a remote page must never load inside the web view that holds the bridge.
 */
export async function openExternalUrl(url: string): Promise<void> {
  if (isDesktop()) {
    await invoke("plugin:opener|open_url", { url }).catch(() => {});
    return;
  }
  try {
    window.open(url, "_blank", "noopener,noreferrer");
  } catch {
    // A blocked pop-up is not an error the caller can act on.
  }
}
