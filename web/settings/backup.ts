// Backup files: the plain one is the map's JSON text; the password one is the host's Base64 text,
// which always begins with the Base64 form of its six-byte magic.
import { exportAllData, flushEncryptedSave, type WorkspaceMap } from "../foundation/storage";
import { invokeProtectionCommand } from "./protection";

const PASSWORD_BACKUP_PREFIX = "S1ZOQkFL";

/** The local date as YYYYMMDD. */
export function backupDateStamp(now = new Date()): string {
  const pad = (n: number) => String(n).padStart(2, "0");
  return `${now.getFullYear()}${pad(now.getMonth() + 1)}${pad(now.getDate())}`;
}

export function backupFileName(kind: "plain" | "password", now = new Date()): string {
  return `korvane-backup-${backupDateStamp(now)}${kind === "plain" ? ".json" : ".kvnbak"}`;
}

export function isEncryptedBackupText(text: string): boolean {
  return text.trim().startsWith(PASSWORD_BACKUP_PREFIX);
}

/** A map a restore may take: a JSON object holding at least one key; anything else is refused. */
export function asBackupMap(value: unknown): WorkspaceMap | null {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return null;
  return Object.keys(value).length > 0 ? (value as WorkspaceMap) : null;
}

/** The map of a plain backup's text, or null when the text is not one. */
export function parsePlainBackup(text: string): WorkspaceMap | null {
  try {
    return asBackupMap(JSON.parse(text));
  } catch {
    return null;
  }
}

/** The last part of a path, after the last "/" or "\". */
export function fileNameOf(path: string): string {
  return path.slice(Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\")) + 1);
}

export async function encryptBackup(password: string): Promise<string> {
  if (password === "") throw new Error("a password is required");
  await flushEncryptedSave();
  const map = await exportAllData();
  return invokeProtectionCommand<string>("backup_encrypt", { plaintextJson: JSON.stringify(map), password });
}

export async function decryptBackup(text: string, password: string): Promise<unknown> {
  const json = await invokeProtectionCommand<string>("backup_decrypt", { blobB64: text.trim(), password });
  return JSON.parse(json);
}
