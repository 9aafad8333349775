// The listing's derived lists: sort, search, kind filter, user-hidden items and the chip counts.
import type { FsEntry } from "../foundation/host";
import { fileKind, type FileKind } from "./kinds";

export type KindFilter = Exclude<FileKind, "file"> | "all";

export const KIND_FILTERS: readonly KindFilter[] = ["all", "folder", "pdf", "doc", "xls", "img", "txt"];

export const SORT_OPTIONS = [
  { key: "files.sort.recent", en: "Recently modified" },
  { key: "files.sort.name", en: "Name A → Z" },
  { key: "files.sort.size", en: "Size" },
  { key: "files.sort.type", en: "File type" },
] as const;

export type KindCounts = Record<KindFilter, number>;

const byName = new Intl.Collator("en").compare;
const byExt = new Intl.Collator().compare;

const ORDERS: Record<number, (a: FsEntry, b: FsEntry) => number> = {
  0: (a, b) => b.modified - a.modified,
  1: (a, b) => byName(a.name, b.name),
  2: (a, b) => b.size - a.size,
  3: (a, b) => byExt(a.ext, b.ext) || byName(a.name, b.name),
};

/** A sorted copy: folders first, then by the index (any unknown index sorts as 0). Stable. */
export function sortEntries(entries: readonly FsEntry[], index: number): FsEntry[] {
  const order = ORDERS[index] ?? ORDERS[0];
  return [...entries].sort((a, b) => Number(b.is_dir) - Number(a.is_dir) || order(a, b));
}

export interface ListingInputs {
  entries: readonly FsEntry[];
  sort: number;
  search: string;
  kind: KindFilter;
  hidden: ReadonlySet<string>;
  showHidden: boolean;
}

export interface Listing {
  shown: FsEntry[];
  counts: KindCounts;
  shownPaths: Set<string>;
}

export function deriveListing({ entries, sort, search, kind, hidden, showHidden }: ListingInputs): Listing {
  const needle = search.trim().toLowerCase();
  const searched = sortEntries(entries, sort).filter((e) => !needle || e.name.toLowerCase().includes(needle));
  const visible = showHidden ? searched : searched.filter((e) => !hidden.has(e.path));
  const counts: KindCounts = { all: visible.length, folder: 0, pdf: 0, doc: 0, xls: 0, img: 0, txt: 0 };
  const shown: FsEntry[] = [];
  for (const entry of visible) {
    const k = fileKind(entry);
    if (k !== "file") counts[k] += 1;
    if (kind === "all" || k === kind) shown.push(entry);
  }
  return { shown, counts, shownPaths: new Set(shown.map((e) => e.path)) };
}
