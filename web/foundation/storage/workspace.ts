// The workspace map's two key spaces, export and restore. Every call first learns whether the
// encrypted data file is in use, then takes the first back end that applies: the encrypted map,
// the store file on the desktop, or local storage in the browser mode. The desktop never falls
// back to local storage. Reads and writes never reject.
import { asError, isDesktop } from "../host";
import type { Backend } from "./backend";
import { encryptedBackend, getEncryptedState } from "./encrypted";
import { emitSettingChanged } from "./events";
import { localBackend } from "./localStore";
import { SETTING_PREFIX, withoutSecrets, type WorkspaceMap } from "./keys";
import { storeFileBackend } from "./storeFile";

/** The back end in use, or null while the encrypted store is locked. */
async function currentBackend(): Promise<Backend | null> {
  const state = await getEncryptedState();
  if (state.active) return state.locked ? null : encryptedBackend(state);
  return isDesktop() ? storeFileBackend : localBackend;
}

/** A record key's value; the first read of a missing key stores and returns the default. */
export async function getRecord<T>(key: string, defaultValue: T): Promise<T> {
  const backend = await currentBackend();
  if (!backend) return [] as T;
  try {
    const lookup = await backend.read(key);
    if (lookup.found) return lookup.value as T;
  } catch {
    return defaultValue;
  }
  await backend.write(key, defaultValue).catch(() => {});
  return defaultValue;
}

export async function setRecord(key: string, value: unknown): Promise<void> {
  const backend = await currentBackend();
  await backend?.write(key, value).catch(() => {});
}

/** A setting's value, or the default; a read never stores anything. */
export async function getSetting<T>(name: string, defaultValue: T): Promise<T> {
  const backend = await currentBackend();
  if (!backend) return defaultValue;
  try {
    const lookup = await backend.read(SETTING_PREFIX + name);
    return lookup.found ? (lookup.value as T) : defaultValue;
  } catch {
    return defaultValue;
  }
}

/** Stores a setting, then raises `korvane:setting`, also when the write was dropped or failed. */
export async function setSetting(name: string, value: unknown): Promise<void> {
  await setRecord(SETTING_PREFIX + name, value);
  emitSettingChanged(name);
}

/**
 * The whole map for a backup, without the secrets. Rejects when the store is locked or when not
 * everything could be read, so a backup is never silently empty or partial.
 */
export async function exportAllData(): Promise<WorkspaceMap> {
  const backend = await currentBackend();
  if (!backend) throw new Error("unlock with your recovery code before exporting");
  try {
    return withoutSecrets(await backend.readAll());
  } catch (err) {
    throw asError(err);
  }
}

/**
 * Replaces the whole map with a backup's. Secrets in the backup are ignored and the ones in the
 * map kept. Rejects with an Error on any failure, leaving the map as it was.
 */
export async function restoreAllData(map: WorkspaceMap): Promise<void> {
  const backend = await currentBackend();
  if (!backend) throw new Error("unlock with your recovery code before restoring");
  try {
    await backend.replaceAll(withoutSecrets(map));
  } catch (err) {
    throw asError(err);
  }
}
