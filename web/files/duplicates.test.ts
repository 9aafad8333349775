import { describe, expect, it } from "vitest";
import type { FsEntry } from "../foundation/host";
import { groupDuplicates, walkFiles, wastedBytes, withoutCopy } from "./duplicates";

const f = (path: string, size: number): FsEntry => ({ name: path.slice(path.lastIndexOf("/") + 1), path, is_dir: false, size, modified: 0, ext: "" });
const dir = (path: string): FsEntry => ({ ...f(path, 0), is_dir: true });

describe("groupDuplicates", () => {
  it.each([
    ["same size, name differing in case", [f("/w/a.txt", 10), f("/w/old/A.TXT", 10)], [["a.txt", 2, 10]]],
    ["two empty files", [f("/w/e", 0), f("/w/x/e", 0)], []],
    ["sizes 10 and 11", [f("/w/a", 10), f("/w/x/a", 11)], []],
  ])("%s", (_, files, expected) => {
    expect(groupDuplicates(files).map((g) => [g.name, g.items.length, wastedBytes(g)])).toEqual(expected);
  });

  it("orders by wasted space, ties in the order first met", () => {
    const mb = 1024 * 1024;
    const groups = groupDuplicates([
      f("/w/small", 300 * 1024), f("/w/tie1", 5), f("/w/big", mb), f("/w/x/small", 300 * 1024),
      f("/w/x/tie1", 5), f("/w/tie2", 5), f("/w/y/small", 300 * 1024), f("/w/x/big", mb), f("/w/x/tie2", 5),
    ]);
    expect(groups.map((g) => g.name)).toEqual(["big", "small", "tie1", "tie2"]);
  });

  it("removing a copy drops groups left with one copy and keeps the rest", () => {
    const groups = groupDuplicates([f("/w/a", 4), f("/w/x/a", 4), f("/w/b", 9), f("/w/x/b", 9), f("/w/y/b", 9)]);
    const after = withoutCopy(withoutCopy(groups, "/w/x/a"), "/w/y/b");
    expect(after.map((g) => [g.name, g.items.map((i) => i.path)])).toEqual([["b", ["/w/b", "/w/x/b"]]]);
  });
});

describe("walkFiles", () => {
  const tree = (listing: Record<string, FsEntry[]>) => (folder: string) => Promise.resolve(listing[folder] ?? []);
  const noPause = () => Promise.resolve();

  it("goes five levels down, no further, and survives folders it cannot list", async () => {
    const listing: Record<string, FsEntry[]> = { "/w": [dir("/w/broken"), f("/w/top", 1)] };
    let path = "/w";
    for (let depth = 1; depth <= 6; depth++) {
      listing[path] = [...(listing[path] ?? []), dir(`${path}/${depth}`)];
      path = `${path}/${depth}`;
      listing[path] = [f(`${path}/at${depth}`, 1)];
    }
    const list = (folder: string) => (folder === "/w/broken" ? Promise.reject(new Error("denied")) : tree(listing)(folder));
    const files = await walkFiles("/w", { list, cancelled: () => false, progress: () => {}, pause: noPause });
    expect(files?.map((e) => e.name).sort()).toEqual(["at1", "at2", "at3", "at4", "at5", "top"]);
  });

  it("reports every 40th file and stops at the next check once cancelled", async () => {
    const many = Array.from({ length: 200 }, (_, i) => f(`/w/f${i}`, 1));
    const seen: number[] = [];
    let cancel = false;
    const result = await walkFiles("/w", {
      list: tree({ "/w": many }),
      cancelled: () => cancel,
      progress: (n) => {
        seen.push(n);
        if (n >= 80) cancel = true;
      },
      pause: noPause,
    });
    expect(result).toBeNull();
    expect(seen).toEqual([40, 80]);
  });
});
