// Names in the workspace map and where it lives.

/** Prefix of every local-storage entry of the map in the browser mode. */
export const STORAGE_PREFIX = "korvane:";

/** Prefix of setting keys in the map: the setting `theme` lives under "setting.theme". */
export const SETTING_PREFIX = "setting.";

/** The plain store file, relative to the application-data folder. */
export const DATA_FILE_NAME = "korvane-data.json";

/** The workspace map: named JSON values. */
export type WorkspaceMap = Record<string, unknown>;

/**
 * Secrets that may sit in the map (the browser mode's session token and mailbox passwords, or
 * their legacy copies on the desktop). They never leave through an export and a restore neither
 * brings nor removes them.
 */
export function isSecretKey(key: string): boolean {
  return key === "setting.auth.jwt" || key.startsWith("setting.email.secret.");
}

export function withoutSecrets(map: WorkspaceMap): WorkspaceMap {
  const out: WorkspaceMap = {};
  for (const [key, value] of Object.entries(map)) if (!isSecretKey(key)) out[key] = value;
  return out;
}
