// Reset: every setting that the app's own choices live in goes back to its default. Sign-in, the
// tour, each view's own settings and the work data are left alone.
import { setRecord, setSetting } from "../foundation/storage";
import { ACTIVITY_LOG_KEY, emitActivityChanged } from "./activity";
import { SYNC_FOLDERS_KEY } from "./syncFolders";

export const RESET_DEFAULTS: readonly (readonly [string, unknown])[] = [
  ["storage.root", ""],
  ["files.root", ""],
  ["lang", "en"],
  ["theme", "dark"],
  ["ui.fontSize", "md"],
  ["ui.reduceMotion", false],
  ["ui.trayOnClose", false],
  ["ui.railExpanded", false],
  ["apps.enabled", { files: true, chat: true }],
  ["token.autoDaily", true],
  ["token.lowBalanceThreshold", "2000"],
  ["sync.auto", true],
  ["sync.freq", "realtime"],
  ["security.appLock", false],
  ["notify.syncDone", true],
  ["notify.aiDone", true],
  ["notify.lowToken", true],
  ["notify.appUpdate", false],
  ["notify.channel", "in"],
  ["notify.dnd", false],
  ["privacy.diagnostics", false],
  ["privacy.saveChatHistory", true],
  ["profile", { name: "", email: "" }],
];

/** Writes the defaults in order, each awaited, then empties the synced folders and the activity log. */
export async function resetConfiguration(): Promise<void> {
  for (const [key, value] of RESET_DEFAULTS) await setSetting(key, value);
  await setRecord(SYNC_FOLDERS_KEY, []);
  await setRecord(ACTIVITY_LOG_KEY, []);
  emitActivityChanged();
}
