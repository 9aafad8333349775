// Figures for the Files view: npx vitest bench --run files
//   the view model over a folder of 10,000 entries, the whole view showing that folder (jsdom),
//   and the duplicates finder over 50,000 files.
import { cleanup, waitFor } from "@testing-library/react";
import { bench, describe } from "vitest";
import type { FsEntry } from "../foundation/host";
import { removeFakeHost } from "../foundation/host/fakeHost";
import { groupDuplicates, walkFiles } from "./duplicates";
import { deriveListing } from "./listing";
import { FakeDisk, HOME, renderFilesView } from "./testing";

const EXTS = ["pdf", "docx", "xlsx", "csv", "png", "txt", "md", "zip", ""];
const entry = (dir: string, i: number, size = 1000 + (i % 997)): FsEntry => {
  const ext = EXTS[i % EXTS.length];
  const name = `file-${i}${ext ? `.${ext}` : ""}`;
  return { name, path: `${dir}/${name}`, is_dir: i % 50 === 0, size, modified: 1_700_000_000 + ((i * 7919) % 100000), ext };
};
const folder10k = Array.from({ length: 10_000 }, (_, i) => entry("/w", i));
const hidden = new Set(folder10k.filter((_, i) => i % 100 === 1).map((e) => e.path));

describe("view model, 10,000 entries", () => {
  for (const sort of [0, 1, 3]) {
    bench(`sort ${sort}, search "file-1", kind all, 100 user-hidden`, () => {
      deriveListing({ entries: folder10k, sort, search: "file-1", kind: "all", hidden, showHidden: false });
    });
  }
});

describe("view showing a folder of 10,000 entries (jsdom)", () => {
  const disk = new FakeDisk();
  for (let i = 0; i < 10_000; i++) disk.put(`${HOME}/big/file-${i}.${EXTS[i % EXTS.length] || "bin"}`, 1000 + i, 1_700_000_000 + i);
  bench(
    "first render until every row is in the document",
    async () => {
      const start = performance.now();
      await renderFilesView(disk, { "files.root": `${HOME}/big` });
      await waitFor(() => {
        if (document.querySelectorAll(".frow").length !== 10_000) throw new Error("not yet");
      }, { timeout: 60_000 });
      // Printed as well: the bench table leaves out runs this long.
      console.log(`10,000 entries shown in ${Math.round(performance.now() - start)} ms`);
      cleanup();
      removeFakeHost();
    },
    { iterations: 3, warmupIterations: 1, time: 0 },
  );
});

describe("duplicates finder, 50,000 files", () => {
  // 25 folders of 2,000 files; every 10th name and size repeats in the next folder.
  const tree = new Map<string, FsEntry[]>();
  const root: FsEntry[] = [];
  const all: FsEntry[] = [];
  for (let d = 0; d < 25; d++) {
    const dir = `/w/d${d}`;
    root.push({ name: `d${d}`, path: dir, is_dir: true, size: 0, modified: 0, ext: "" });
    const files = Array.from({ length: 2000 }, (_, i) => {
      const shared = i % 10 === 0;
      const f = entry(dir, shared ? i : d * 2000 + i, shared ? 5000 + i : 1000 + d * 2000 + i);
      return { ...f, is_dir: false };
    });
    tree.set(dir, files);
    all.push(...files);
  }
  tree.set("/w", root);

  bench("grouping (pure)", () => {
    groupDuplicates(all);
  });
  bench(
    "walk over listings and grouping, yielding every 40 files",
    async () => {
      const files = await walkFiles("/w", { list: async (p) => tree.get(p) ?? [], cancelled: () => false, progress: () => {} });
      groupDuplicates(files!);
    },
    { iterations: 3, warmupIterations: 0, time: 0 },
  );
});
