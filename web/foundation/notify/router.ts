// Notices the user did not ask for pass through here, which applies the choices made in Settings:
// a switch per kind, quiet hours and the channel.
import { invoke, isDesktop } from "../host";
import { getSetting } from "../storage";
import { showToast } from "./toast";

/** 22:00 to 06:59 on the local clock. */
export function isQuietHours(): boolean {
  const hour = new Date().getHours();
  return hour >= 22 || hour < 7;
}

/** A system notification on the desktop; nothing in the browser mode. Never rejects. */
export async function sendSystemNotification(title: string, body: string): Promise<void> {
  if (!isDesktop()) return;
  try {
    let granted = (await invoke<boolean>("plugin:notification|is_permission_granted")) === true;
    if (!granted) granted = (await invoke<string>("plugin:notification|request_permission")) === "granted";
    if (granted) await invoke("plugin:notification|notify", { options: { title, body } });
  } catch {
    // A notice that cannot be shown is dropped without a word.
  }
}

/** Shows a notice of the kind (such as "lowToken") where the settings allow. Never rejects. */
export async function notify(kind: string, title: string, body: string): Promise<void> {
  try {
    if ((await getSetting<unknown>(`notify.${kind}`, true)) === false) return;
    if ((await getSetting<unknown>("notify.dnd", false)) === true && isQuietHours()) return;
    const channel = await getSetting<unknown>("notify.channel", "in");
    if (channel === "in" || channel === "both") showToast(title, body);
    if (channel === "system" || channel === "both") await sendSystemNotification(title, body);
  } catch {
    // Notices are best effort.
  }
}
