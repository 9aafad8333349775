// The plain store file, through the shell's key-value store plug-in. The plug-in keeps the map in
// memory and writes the whole file on each save; the file is loaded once per page life.
import { invoke } from "../host";
import { MISSING, type Backend } from "./backend";
import { DATA_FILE_NAME, isSecretKey, type WorkspaceMap } from "./keys";

let ridPromise: Promise<number> | null = null;

function storeRid(): Promise<number> {
  ridPromise ??= invoke<number>("plugin:store|load", { path: DATA_FILE_NAME }).catch((err: unknown) => {
    ridPromise = null;
    throw err;
  });
  return ridPromise;
}

async function entries(rid: number): Promise<[string, unknown][]> {
  return invoke<[string, unknown][]>("plugin:store|entries", { rid });
}

async function setAll(rid: number, pairs: Iterable<[string, unknown]>): Promise<void> {
  for (const [key, value] of pairs) await invoke("plugin:store|set", { rid, key, value });
}

export const storeFileBackend: Backend = {
  async read(key) {
    const rid = await storeRid();
    const [value, exists] = await invoke<[unknown, boolean]>("plugin:store|get", { rid, key });
    return !exists || value === null ? MISSING : { found: true, value };
  },

  async write(key, value) {
    const rid = await storeRid();
    await invoke("plugin:store|set", { rid, key, value });
    await invoke("plugin:store|save", { rid });
  },

  async readAll() {
    return Object.fromEntries(await entries(await storeRid()));
  },

  // New entries are set before stale ones are deleted; on any failure the entries as they were
  // are put back, so neither memory nor the file keeps a half-restored map.
  async replaceAll(map: WorkspaceMap) {
    const rid = await storeRid();
    const before = await entries(rid);
    try {
      await setAll(rid, Object.entries(map));
      for (const [key] of before) {
        if (!Object.hasOwn(map, key) && !isSecretKey(key)) await invoke("plugin:store|delete", { rid, key });
      }
      await invoke("plugin:store|save", { rid });
    } catch (err) {
      try {
        await invoke("plugin:store|clear", { rid });
        await setAll(rid, before);
        await invoke("plugin:store|save", { rid });
      } catch {
        // The first failure is the one to report.
      }
      throw err;
    }
  },
};
