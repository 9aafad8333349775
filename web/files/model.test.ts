import { describe, expect, it } from "vitest";
import type { FsEntry } from "../foundation/host";
import { badgeClassOf, extBadge, fileKind } from "./kinds";
import { deriveListing, sortEntries } from "./listing";
import { baseName, breadcrumbsOf, formatFileTime } from "./paths";
import { fileContext, folderContext, nextMessageId, parseFileThreads, pruneFileThreads, withoutPaths, type FileThreads } from "./threads";

const file = (name: string, size = 10, modified = 100, dir = "/w"): FsEntry => ({
  name,
  path: `${dir}/${name}`,
  is_dir: false,
  size,
  modified,
  ext: name.includes(".") ? name.slice(name.lastIndexOf(".") + 1).toLowerCase() : "",
});
const folder = (name: string, modified = 100): FsEntry => ({ name, path: `/w/${name}`, is_dir: true, size: 0, modified, ext: "" });

describe("file kinds and badges", () => {
  it.each([
    ["report.csv", "xls", "CSV", "xls"],
    ["logo.svg", "img", "SVG", "gen"],
    ["notes.markdown", "txt", "MARK", "gen"],
    ["a.pdf", "pdf", "PDF", "pdf"],
    ["letter.odt", "doc", "ODT", "doc"],
    ["photo.heic", "img", "HEIC", "gen"],
    ["archive.zip", "file", "ZIP", "gen"],
    ["README", "file", "", "gen"],
  ])("%s is %s with badge %s (%s)", (name, kind, badge, cls) => {
    const e = file(name);
    expect(fileKind(e)).toBe(kind);
    expect(extBadge(e)).toBe(badge);
    expect(badgeClassOf(fileKind(e))).toBe(cls);
  });

  it("a folder is a folder whatever its name, with no badge", () => {
    const e = { ...folder("x.pdf"), ext: "pdf" };
    expect(fileKind(e)).toBe("folder");
    expect(extBadge(e)).toBe("");
  });
});

describe("sortEntries", () => {
  const entries = [file("b.txt", 5, 300), folder("Zeta", 50), file("a.pdf", 50, 100), folder("alpha", 500), file("C.txt", 20, 200)];
  const names = (list: FsEntry[]) => list.map((e) => e.name);

  it.each([
    [0, ["alpha", "Zeta", "b.txt", "C.txt", "a.pdf"]],
    [1, ["alpha", "Zeta", "a.pdf", "b.txt", "C.txt"]],
    [2, ["Zeta", "alpha", "a.pdf", "C.txt", "b.txt"]],
    [3, ["alpha", "Zeta", "a.pdf", "b.txt", "C.txt"]],
    [7, ["alpha", "Zeta", "b.txt", "C.txt", "a.pdf"]],
  ])("index %i: folders first, then by the index", (index, expected) => {
    expect(names(sortEntries(entries, index))).toEqual(expected);
  });

  it("keeps the listing's order for ties and leaves the input alone", () => {
    const tied = [file("x", 10, 5), file("y", 10, 5), file("w", 10, 5)];
    expect(names(sortEntries(tied, 2))).toEqual(["x", "y", "w"]);
    expect(names(tied)).toEqual(["x", "y", "w"]);
  });
});

describe("deriveListing", () => {
  const entries = [folder("reports"), file("rep-q1.pdf"), file("rep-q2.pdf"), file("rep.csv"), file("photo.png"), file("rep.bin")];
  const base = { entries, sort: 1, search: "", kind: "all" as const, hidden: new Set<string>(), showHidden: false };

  it("counts follow the search but not the kind filter", () => {
    const { shown, counts } = deriveListing({ ...base, search: "  REP ", kind: "pdf" });
    expect(shown.map((e) => e.name)).toEqual(["rep-q1.pdf", "rep-q2.pdf"]);
    expect(counts).toEqual({ all: 5, folder: 1, pdf: 2, doc: 0, xls: 1, img: 0, txt: 0 });
  });

  it("user-hidden paths leave the list and the counts unless shown", () => {
    const hidden = new Set(["/w/rep-q1.pdf"]);
    const off = deriveListing({ ...base, hidden });
    expect(off.shownPaths.has("/w/rep-q1.pdf")).toBe(false);
    expect(off.counts.pdf).toBe(1);
    const on = deriveListing({ ...base, hidden, showHidden: true });
    expect(on.shownPaths.has("/w/rep-q1.pdf")).toBe(true);
    expect(on.counts.pdf).toBe(2);
  });

  it("files of no kind show only under All", () => {
    expect(deriveListing({ ...base, kind: "txt" }).shown).toEqual([]);
    expect(deriveListing(base).shown.map((e) => e.name)).toContain("rep.bin");
  });
});

describe("paths", () => {
  it.each([
    ["/home/ada/Reports/", "Reports"],
    ["C:\\Work\\Reports", "Reports"],
    ["/", "/"],
    ["plain", "plain"],
    ["", ""],
  ])("baseName(%j) is %j", (path, name) => expect(baseName(path)).toBe(name));

  it("breadcrumbs climb to the top of the file system", () => {
    expect(breadcrumbsOf("/home/ada/Reports")).toEqual([
      { name: "/", path: "/" },
      { name: "home", path: "/home" },
      { name: "ada", path: "/home/ada" },
      { name: "Reports", path: "/home/ada/Reports" },
    ]);
    expect(breadcrumbsOf("C:\\Work\\Reports").map((c) => c.name)).toEqual(["/", "C:", "Work", "Reports"]);
    expect(breadcrumbsOf("")).toEqual([]);
  });

  it("a folder 70 levels deep shows its 64 lowest levels", () => {
    const deep = Array.from({ length: 70 }, (_, i) => `/d${i + 1}`).join("");
    const crumbs = breadcrumbsOf(deep);
    expect(crumbs).toHaveLength(64);
    expect(crumbs[63].name).toBe("d70");
    expect(crumbs[0].name).toBe("d7");
  });

  it("formats times as day/month/year, hour:minute; a missing time as a dash", () => {
    const t = new Date(2026, 7, 24, 9, 5).getTime() / 1000;
    expect(formatFileTime(t)).toBe("24/08/2026, 09:05");
    expect(formatFileTime(0)).toBe("—");
    expect(formatFileTime(Number.NaN)).toBe("—");
  });
});

describe("stored threads", () => {
  const msgs = (n: number, from = 0) => Array.from({ length: n }, (_, i) => ({ id: from + i, role: "u" as const, text: `m${from + i}` }));

  it("prunes to the last 50 non-empty threads of at most 40 messages, none left generating", () => {
    const threads: FileThreads = { "/empty": [] };
    for (let i = 0; i < 50; i++) threads[`/f${i}`] = msgs(1, i);
    threads["/long"] = [...msgs(44, 100), { id: 200, role: "a", text: "", generating: true }];
    const pruned = pruneFileThreads(threads);
    expect(Object.keys(pruned)).toHaveLength(50);
    expect(pruned["/f0"]).toBeUndefined();
    expect(pruned["/f1"]).toBeDefined();
    expect(pruned["/empty"]).toBeUndefined();
    expect(pruned["/long"]).toHaveLength(40);
    expect(pruned["/long"].at(-1)).toEqual({ id: 200, role: "a", text: "", generating: false });
  });

  it.each([null, "x", 3, [], [[1]]])("a stored value of %j gives no threads", (value) => {
    expect(parseFileThreads(value)).toEqual({});
  });

  it("drops malformed messages and threads but keeps the sound ones", () => {
    const parsed = parseFileThreads({
      "/a": [{ id: 1, role: "u", text: "hi" }, { id: "2", role: "u", text: "x" }, null, { id: 3, role: "z", text: "y" }, { id: 4, role: "a", text: 5 }],
      "/b": "not a list",
      "/c": [{ id: 9, role: "a", text: "ok", cost: "Used ~3 tokens", error: "yes" }],
    });
    expect(parsed).toEqual({ "/a": [{ id: 1, role: "u", text: "hi" }], "/c": [{ id: 9, role: "a", text: "ok", cost: "Used ~3 tokens" }] });
    expect(nextMessageId(parsed)).toBe(10);
    expect(nextMessageId({})).toBe(0);
  });

  it("deleting paths without threads keeps the same object", () => {
    const threads: FileThreads = { "/a": msgs(1) };
    expect(withoutPaths(threads, ["/x"])).toBe(threads);
    expect(withoutPaths(threads, ["/a", "/x"])).toEqual({});
  });
});

describe("AI context", () => {
  it("a long file's context carries the header, the excerpt mark and the text", () => {
    const entry = file("big.csv", 30 * 1024, new Date(2026, 0, 2, 3, 4).getTime() / 1000);
    const context = fileContext(entry, { ok: true, text: "a,b\n1,2", truncated: true, kind: "text" });
    expect(context).toBe("File: big.csv\nPath: /w/big.csv\nSize: 30 KB\nModified: 02/01/2026, 03:04\n\nContent (excerpt — file is longer):\na,b\n1,2");
  });

  it("the folder context names the selected files or the folder alone", () => {
    expect(folderContext("/w", ["a.pdf", "b.txt"])).toBe("Folder: /w\nSelected files: a.pdf, b.txt");
    expect(folderContext("/w", [])).toBe("Current folder: /w");
  });
});
