// Reloading the page after a change of the whole workspace. On an encrypted map the last writes
// may still wait in the debounced save; the reload would drop them, so they are sent first.
import { flushEncryptedSave } from "../foundation/storage";
import { reloadPage } from "./pageReload";

const RELOAD_DELAY_MS = 900;

export async function reloadAfterSaving(): Promise<void> {
  try {
    await flushEncryptedSave();
  } catch {
    // The save's own failure notice has been shown; reloading shows what the file holds.
  }
  reloadPage();
}

/** Reloads 900 ms later, so the note that announces it can be read. */
export function reloadSoon(): void {
  setTimeout(() => void reloadAfterSaving(), RELOAD_DELAY_MS);
}
