// The encrypted data file: whether it is in use, the map loaded from it, and its debounced save.
// An encrypted workspace never falls back to the plain store file: whenever the file exists but
// its map cannot be had (no key, a failing command, text that does not parse), the store is
// locked and every write is dropped, so nothing is ever written in clear beside the file.
import { errorText, invoke, isDesktop, setBeforeClose } from "../host";
import { MISSING, type Backend } from "./backend";
import { emitStoreLocked, emitToast } from "./events";
import { isSecretKey, type WorkspaceMap } from "./keys";

export interface EncStatus {
  encrypted: boolean;
  unlocked: boolean;
}

export interface EncryptedStoreState {
  /** The encrypted data file is in use (locked or not). */
  active: boolean;
  /** The file exists but its map cannot be opened on this machine. */
  locked: boolean;
  /** The whole map; empty when locked or inactive. */
  map: WorkspaceMap;
}

const SAVE_DELAY_MS = 300;

let statePromise: Promise<EncryptedStoreState> | null = null;
let lockedFlag = false;
let pending: WorkspaceMap | null = null;
let timer: ReturnType<typeof setTimeout> | undefined;
let inFlight: Promise<void> = Promise.resolve();
// Bumped when the map is replaced whole, so a failed older save does not come back as pending.
let epoch = 0;
let failureShown = false;

function isPlainObject(value: unknown): value is WorkspaceMap {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

async function computeState(): Promise<EncryptedStoreState> {
  const inactive = { active: false, locked: false, map: {} };
  const locked = { active: true, locked: true, map: {} };
  if (!isDesktop()) return inactive;
  try {
    const status = await invoke<EncStatus>("enc_status");
    if (!status.encrypted) return inactive;
    if (!status.unlocked) return locked;
    const map: unknown = JSON.parse(await invoke<string>("enc_load"));
    return isPlainObject(map) ? { active: true, locked: false, map } : locked;
  } catch {
    return locked;
  }
}

/** The state for this page life; concurrent first callers share one computation. */
export function getEncryptedState(): Promise<EncryptedStoreState> {
  if (!statePromise) {
    const computing: Promise<EncryptedStoreState> = computeState().then((state) => {
      if (statePromise === computing) {
        lockedFlag = state.locked;
        if (state.locked) emitStoreLocked();
      }
      return state;
    });
    statePromise = computing;
  }
  return statePromise;
}

/** Forgets the state so that the next storage call asks the host again. */
export function resetEncryptedStore(): void {
  statePromise = null;
  lockedFlag = false;
}

export function isStoreLocked(): boolean {
  return lockedFlag;
}

export async function checkStoreLocked(): Promise<boolean> {
  return (await getEncryptedState()).locked;
}

function clearTimer(): void {
  if (timer !== undefined) clearTimeout(timer);
  timer = undefined;
}

/** Sends the pending map, if any. A failed save keeps it pending for the next flush. */
function writePending(): Promise<void> {
  const map = pending;
  if (!map) return Promise.resolve();
  pending = null;
  const savedEpoch = epoch;
  const save = invoke("enc_save", { plaintextJson: JSON.stringify(map) }).then(
    () => {
      failureShown = false;
    },
    (err: unknown) => {
      if (epoch === savedEpoch && pending === null) pending = map;
      throw new Error(errorText(err));
    },
  );
  inFlight = save.catch(() => {});
  return save;
}

function reportSaveFailure(err: unknown): void {
  if (failureShown) return;
  failureShown = true;
  emitToast(
    "Changes not saved",
    `Your latest changes could not be written to the data file (${errorText(err)}). They will be saved again with your next change.`,
  );
}

/** Saves the whole map 300 ms after the last call; a run of writes costs one enc_save. */
export function scheduleEncryptedSave(map: WorkspaceMap): void {
  pending = map;
  clearTimer();
  timer = setTimeout(() => {
    timer = undefined;
    writePending().catch(reportSaveFailure);
  }, SAVE_DELAY_MS);
}

/** Writes a pending save at once (after any save already on its way). Rejects when enc_save does. */
export async function flushEncryptedSave(): Promise<void> {
  clearTimer();
  await inFlight;
  await writePending();
}

setBeforeClose(flushEncryptedSave);

export function encryptedBackend(state: EncryptedStoreState): Backend {
  return {
    async read(key) {
      const value = state.map[key];
      return value === undefined || value === null ? MISSING : { found: true, value };
    },
    async write(key, value) {
      state.map[key] = value;
      scheduleEncryptedSave(state.map);
    },
    async readAll() {
      await flushEncryptedSave();
      return { ...state.map };
    },
    async replaceAll(map) {
      clearTimer();
      const hadPending = pending !== null;
      pending = null;
      epoch++;
      const previous = state.map;
      const next: WorkspaceMap = { ...map };
      for (const [key, value] of Object.entries(previous)) if (isSecretKey(key)) next[key] = value;
      state.map = next;
      try {
        await invoke("enc_save", { plaintextJson: JSON.stringify(next) });
      } catch (err) {
        if (state.map === next) state.map = previous;
        if (hadPending) scheduleEncryptedSave(previous);
        throw err;
      }
    },
  };
}
