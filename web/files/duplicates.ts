// The duplicates finder: a walk of a folder tree through listings only, and the grouping of files
// with the same size and the same name regardless of letter case.
import type { FsEntry } from "../foundation/host";

export const DUP_MAX_DEPTH = 5;
export const DUP_PROGRESS_STEP = 40;

export interface DuplicateGroup {
  key: string;
  name: string;
  size: number;
  items: FsEntry[];
}

export const wastedBytes = (g: DuplicateGroup) => g.size * (g.items.length - 1);

/** Groups in walk order of their first file, most wasted space first. Empty files never group. */
export function groupDuplicates(files: readonly FsEntry[]): DuplicateGroup[] {
  const byKey = new Map<string, FsEntry[]>();
  for (const file of files) {
    if (!(file.size > 0)) continue;
    const key = `${file.size}\u0000${file.name.toLowerCase()}`;
    const list = byKey.get(key);
    if (list) list.push(file);
    else byKey.set(key, [file]);
  }
  const groups: DuplicateGroup[] = [];
  for (const [key, items] of byKey) {
    if (items.length >= 2) groups.push({ key, name: items[0].name, size: items[0].size, items });
  }
  return groups.sort((a, b) => wastedBytes(b) - wastedBytes(a));
}

/** The groups without one path; groups left with a single copy disappear. */
export function withoutCopy(groups: readonly DuplicateGroup[], path: string): DuplicateGroup[] {
  return groups
    .map((g) => ({ ...g, items: g.items.filter((item) => item.path !== path) }))
    .filter((g) => g.items.length >= 2);
}

export interface WalkOptions {
  list: (folder: string) => Promise<FsEntry[]>;
  /** Read on entering every folder and before every entry. */
  cancelled: () => boolean;
  /** Called with the count at every 40th file. */
  progress: (count: number) => void;
  /** Lets the page breathe after every 40th file. */
  pause?: () => Promise<void>;
}

const nextTick = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/** Every file down to five levels below `root`, depth first in listing order; null when cancelled. */
export async function walkFiles(root: string, { list, cancelled, progress, pause = nextTick }: WalkOptions): Promise<FsEntry[] | null> {
  const files: FsEntry[] = [];
  const walk = async (folder: string, depth: number): Promise<void> => {
    if (cancelled() || depth > DUP_MAX_DEPTH) return;
    const entries = await list(folder).catch(() => []);
    for (const entry of entries) {
      if (cancelled()) return;
      if (entry.is_dir) {
        await walk(entry.path, depth + 1);
        continue;
      }
      files.push(entry);
      if (files.length % DUP_PROGRESS_STEP === 0) {
        progress(files.length);
        await pause();
      }
    }
  };
  await walk(root, 0);
  return cancelled() ? null : files;
}
