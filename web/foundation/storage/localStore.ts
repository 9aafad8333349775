// The browser mode's map: one local-storage entry per key, named STORAGE_PREFIX + key, holding
// the value's JSON text.
import { MISSING, type Backend } from "./backend";
import { isSecretKey, STORAGE_PREFIX, type WorkspaceMap } from "./keys";

/** Every entry of the map as its raw text, keyed without the prefix. */
function rawEntries(): Map<string, string> {
  const out = new Map<string, string>();
  for (let i = 0; i < localStorage.length; i++) {
    const name = localStorage.key(i);
    if (name === null || !name.startsWith(STORAGE_PREFIX)) continue;
    out.set(name.slice(STORAGE_PREFIX.length), localStorage.getItem(name) ?? "");
  }
  return out;
}

function parseOrRaw(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

function removeWhere(drop: (key: string) => boolean): void {
  for (let i = localStorage.length - 1; i >= 0; i--) {
    const name = localStorage.key(i);
    if (name?.startsWith(STORAGE_PREFIX) && drop(name.slice(STORAGE_PREFIX.length))) localStorage.removeItem(name);
  }
}

export const localBackend: Backend = {
  async read(key) {
    const text = localStorage.getItem(STORAGE_PREFIX + key);
    return text === null ? MISSING : { found: true, value: JSON.parse(text) };
  },

  async write(key, value) {
    localStorage.setItem(STORAGE_PREFIX + key, JSON.stringify(value));
  },

  async readAll() {
    const out: WorkspaceMap = {};
    for (const [key, text] of rawEntries()) out[key] = parseOrRaw(text);
    return out;
  },

  // New entries are written before stale ones are removed; when a write fails (the quota, for
  // instance) the entries as they were are put back.
  async replaceAll(map) {
    const before = rawEntries();
    try {
      for (const [key, value] of Object.entries(map)) localStorage.setItem(STORAGE_PREFIX + key, JSON.stringify(value));
      removeWhere((key) => !Object.hasOwn(map, key) && !isSecretKey(key));
    } catch (err) {
      try {
        removeWhere((key) => !before.has(key));
        for (const [key, text] of before) localStorage.setItem(STORAGE_PREFIX + key, text);
      } catch {
        // The first failure is the one to report.
      }
      throw err;
    }
  },
};
