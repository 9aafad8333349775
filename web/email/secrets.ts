// Mailbox passwords. On the desktop they live in the system credential store; an older copy left
// in the settings moves there on first read. The browser mode has no safe place that outlives the
// page, so there a password is kept in memory only: never in local storage, never in a backup.
import { invoke, isDesktop } from "../foundation/host";
import { getSetting, setSetting } from "../foundation/storage";

export const secretKey = (accountId: string) => `email.secret.${accountId}`;

const pageSecrets = new Map<string, string>();

export async function setSecret(key: string, value: string): Promise<void> {
  if (!isDesktop()) {
    pageSecrets.set(key, value);
    return;
  }
  await invoke("keychain_set", { key, value });
}

export async function getSecret(key: string): Promise<string> {
  if (!isDesktop()) return pageSecrets.get(key) ?? "";
  const stored = await invoke<unknown>("keychain_get", { key });
  if (typeof stored === "string" && stored.trim()) return stored;
  const legacy = await getSetting<unknown>(key, "");
  if (typeof legacy !== "string" || !legacy.trim()) return "";
  await invoke("keychain_set", { key, value: legacy });
  await setSetting(key, "");
  return legacy;
}

export async function deleteSecret(key: string): Promise<void> {
  if (!isDesktop()) {
    pageSecrets.delete(key);
  } else {
    await invoke("keychain_delete", { key }).catch(() => {});
  }
  // Clears a copy that older versions kept in the settings.
  await setSetting(key, "");
}
