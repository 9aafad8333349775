import { useCallback, useEffect, useRef, useState } from "react";
import { showToast } from "../notify/toast";
import { getRecord, isStoreLocked, setRecord } from "../storage";

export interface CollectionOptions {
  /** Answers false while changes must stay on screen only (AI Chat with history off). */
  shouldPersist?: () => boolean;
}

export interface Collection<T extends { id: string }> {
  items: T[];
  loading: boolean;
  /** Puts the item first. */
  add: (item: T) => void;
  /** Lays the patch's fields over each item with the id. */
  update: (id: string, patch: Partial<T>) => void;
  remove: (id: string) => void;
  replaceAll: (items: T[]) => void;
  /** The store is locked: changes are refused. */
  readOnly: boolean;
}

type Change<T> = (list: T[]) => T[];

const LOCKED_TITLE = "Data is locked";
const LOCKED_BODY = "Unlock with your recovery code in Settings before making changes — nothing was saved.";

/** A list of records kept under one record key: read once per key, written whole on every change. */
export function useCollection<T extends { id: string }>(
  key: string,
  seed: T[],
  options: CollectionOptions = {},
): Collection<T> {
  const [items, setItems] = useState<T[]>(seed);
  const [loading, setLoading] = useState(true);
  // Kept outside the render cycle so that several changes in one event all take effect.
  const latest = useRef<T[]>(seed);
  const seedRef = useRef(seed);
  seedRef.current = seed;
  const keyRef = useRef(key);
  keyRef.current = key;
  const persistRef = useRef(options.shouldPersist);
  persistRef.current = options.shouldPersist;
  // Writing waits for the current key's read; changes made before it arrives are kept with their
  // key and replayed on the loaded list, so they are neither lost nor written to another key.
  const loadedKey = useRef<string | null>(null);
  const early = useRef<{ key: string; change: Change<T> }[]>([]);

  const show = useCallback((list: T[]) => {
    latest.current = list;
    setItems(list);
  }, []);

  const persist = useCallback((list: T[]) => {
    const shouldPersist = persistRef.current;
    if (shouldPersist && !shouldPersist()) return;
    void setRecord(keyRef.current, list);
  }, []);

  useEffect(() => {
    let current = true;
    loadedKey.current = null;
    setLoading(true);
    void getRecord<T[]>(key, seedRef.current).then((answer) => {
      if (!current) return;
      const changes = early.current.filter((entry) => entry.key === key).map((entry) => entry.change);
      early.current = [];
      let list = answer;
      if (changes.length && isStoreLocked()) showToast(LOCKED_TITLE, LOCKED_BODY);
      else list = changes.reduce((acc, change) => change(acc), answer);
      show(list);
      loadedKey.current = key;
      setLoading(false);
      if (list !== answer) persist(list);
    });
    return () => {
      current = false;
    };
  }, [key, show, persist]);

  const commit = useCallback(
    (change: Change<T>) => {
      if (isStoreLocked()) {
        showToast(LOCKED_TITLE, LOCKED_BODY);
        return;
      }
      const list = change(latest.current);
      show(list);
      if (loadedKey.current === keyRef.current) persist(list);
      else early.current.push({ key: keyRef.current, change });
    },
    [show, persist],
  );

  const add = useCallback((item: T) => commit((list) => [item, ...list]), [commit]);
  const update = useCallback(
    (id: string, patch: Partial<T>) =>
      commit((list) => list.map((item) => (item.id === id ? { ...item, ...patch } : item))),
    [commit],
  );
  const remove = useCallback((id: string) => commit((list) => list.filter((item) => item.id !== id)), [commit]);
  const replaceAll = useCallback((next: T[]) => commit(() => next), [commit]);

  return { items, loading, add, update, remove, replaceAll, readOnly: isStoreLocked() };
}
