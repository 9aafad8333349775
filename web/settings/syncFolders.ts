// The list of synced folders: only kept, nothing is synchronised.
import { getRecord, setRecord } from "../foundation/storage";

export const SYNC_FOLDERS_KEY = "sync.folders";

export async function readSyncFolders(): Promise<string[]> {
  const list = await getRecord<unknown>(SYNC_FOLDERS_KEY, []);
  return Array.isArray(list) ? list.filter((p): p is string => typeof p === "string") : [];
}

export function writeSyncFolders(list: string[]): Promise<void> {
  return setRecord(SYNC_FOLDERS_KEY, list);
}
