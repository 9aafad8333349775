import { useEffect, useMemo } from "react";
import { useCollection, type Collection, type CollectionOptions } from "../../foundation/hooks";

/** Keeps the well-shaped records of a stored list; anything else yields an empty list. */
export function cleanList<T>(raw: unknown, clean: (item: unknown) => T | null): T[] {
  if (!Array.isArray(raw)) return [];
  const out: T[] = [];
  for (const item of raw) {
    const record = clean(item);
    if (record) out.push(record);
  }
  return out;
}

/**
 * `useCollection` over data that may have been restored from an old or hand-edited backup:
 * records that are not of the expected shape are dropped as soon as the list has loaded, so no
 * view ever works on them.
 */
export function useCleanCollection<T extends { id: string }>(
  key: string,
  seed: T[],
  clean: (item: unknown) => T | null,
  options?: CollectionOptions,
): Collection<T> {
  const collection = useCollection<T>(key, seed, options);
  const { items, loading, replaceAll } = collection;
  const cleaned = useMemo(() => cleanList(items, clean), [items, clean]);
  const malformed = !loading && (!Array.isArray(items) || cleaned.length !== items.length);
  useEffect(() => {
    if (malformed) replaceAll(cleaned);
  }, [malformed, cleaned, replaceAll]);
  return useMemo(() => ({ ...collection, items: cleaned }), [collection, cleaned]);
}

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export const isText = (value: unknown): value is string => typeof value === "string";

export const isTime = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);
