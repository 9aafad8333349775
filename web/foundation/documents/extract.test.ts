// Extraction on the desktop: a stand-in bridge answers read_text_file from real files and maps
// paths to asset URLs served by a real HTTP server, as the shell's asset scheme does.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { FsEntry } from "../host";
import { extractDocumentText, isExtractable } from ".";
import { makeDocx, makePdf, makeWorkbook } from "./test-fixtures";

// Vitest loads packages as Node does, which gives mammoth's Node entry (no ArrayBuffer input);
// the app's bundle takes its browser entry, which this is.
vi.mock("mammoth", () => import("mammoth/mammoth.browser.js"));

const host = vi.hoisted(() => {
  const state = { assetBase: "", invokes: [] as { command: string; args: Record<string, unknown> }[] };
  window.__KORVANE__ = {
    async invoke(command: string, args: Record<string, unknown> = {}) {
      state.invokes.push({ command, args });
      if (command !== "read_text_file") throw `Command ${command} not found`;
      const { readFileSync } = await import("node:fs");
      try {
        const bytes = readFileSync(String(args.path)).subarray(0, Number(args.maxBytes ?? 200000));
        return new TextDecoder().decode(bytes);
      } catch (err) {
        throw `Couldn't read file: ${(err as Error).message}`;
      }
    },
    assetUrl: (path: string) => `${state.assetBase}/${encodeURIComponent(path)}`,
  };
  return state;
});

let dir: string;
let server: Server;
let assetRequests: string[];

function entry(name: string): FsEntry {
  const ext = name.includes(".") ? name.slice(name.lastIndexOf(".") + 1).toLowerCase() : "";
  return { name, path: join(dir, name), is_dir: false, size: 0, modified: 0, ext };
}

function put(name: string, content: string | Uint8Array): FsEntry {
  writeFileSync(join(dir, name), content);
  return entry(name);
}

beforeAll(async () => {
  // PDF.js runs its parser in this thread here: the test environment has no Worker.
  (globalThis as { pdfjsWorker?: unknown }).pdfjsWorker = await import("pdfjs-dist/legacy/build/pdf.worker.mjs");
  dir = mkdtempSync(join(tmpdir(), "korvane-extract-"));
  server = createServer((req, res) => {
    const path = decodeURIComponent((req.url ?? "/").slice(1));
    assetRequests.push(path);
    try {
      res.end(readFileSync(path));
    } catch {
      res.statusCode = 404;
      res.end();
    }
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  host.assetBase = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});

afterAll(() => {
  server.close();
  rmSync(dir, { recursive: true, force: true });
});

beforeEach(() => {
  assetRequests = [];
  host.invokes.length = 0;
});

describe("kinds that are not read", () => {
  it.each([
    ["photo.JPG", "image", "image"],
    ["report.doc", "legacy-doc", "binary"],
    ["REPORT.DOC", "legacy-doc", "binary"],
    ["archive.zip", "binary", "binary"],
    ["Makefile", "binary", "binary"],
  ])("%s gives reason %s without reading the file", async (name, reason, kind) => {
    const result = await extractDocumentText(put(name, "whatever"));
    expect(result).toEqual({ text: "", truncated: false, ok: false, reason, kind });
    expect(host.invokes).toEqual([]);
    expect(assetRequests).toEqual([]);
  });
});

describe("text files", () => {
  it("reads at most 20000 bytes from the host and trims the text", async () => {
    const result = await extractDocumentText(put("notes.md", "\n  # Plan\nShip it.  \n"));
    expect(result).toEqual({ text: "# Plan\nShip it.", truncated: false, ok: true, kind: "text" });
    expect(host.invokes).toEqual([{ command: "read_text_file", args: { path: join(dir, "notes.md"), maxBytes: 20000 } }]);
  });

  it("reads an SVG as text", async () => {
    const result = await extractDocumentText(put("logo.svg", "<svg><text>Hi</text></svg>"));
    expect(result).toMatchObject({ ok: true, kind: "text", text: "<svg><text>Hi</text></svg>" });
  });

  it("cuts a long text to 16000 characters", async () => {
    const result = await extractDocumentText(put("big.log", "x".repeat(25000)));
    expect(result).toMatchObject({ ok: true, truncated: true, kind: "text" });
    expect(result.text).toHaveLength(16000);
  });

  it("gives reason 'empty' for a blank file", async () => {
    expect(await extractDocumentText(put("blank.txt", " \n\t\n"))).toEqual({
      text: "",
      truncated: false,
      ok: false,
      reason: "empty",
      kind: "text",
    });
  });

  it("gives reason 'error' for a file the host cannot read, never the host's sentence as text", async () => {
    const result = await extractDocumentText(entry("gone.txt"));
    expect(result).toEqual({ text: "", truncated: false, ok: false, reason: "error", kind: "binary" });
  });
});

describe("documents", () => {
  it("takes the raw text of a DOCX and cuts 20000 characters to the first 16000", async () => {
    const long = "abcdefghij".repeat(2000);
    const result = await extractDocumentText(put("long.docx", await makeDocx([long])));
    expect(result).toEqual({ text: long.slice(0, 16000), truncated: true, ok: true, kind: "docx" });
    expect(assetRequests).toEqual([join(dir, "long.docx")]);
  });

  it("gives 'empty' for a DOCX without text", async () => {
    expect(await extractDocumentText(put("empty.docx", await makeDocx([])))).toMatchObject({
      ok: false,
      reason: "empty",
      kind: "docx",
    });
  });

  it("joins a PDF's text items with spaces and its pages with a blank line", async () => {
    const pdf = makePdf([["Quarterly report", "Revenue (VND) grew"], ["Second page"]]);
    const result = await extractDocumentText(put("Report.PDF", pdf));
    expect(result).toEqual({
      text: "Quarterly report Revenue (VND) grew\n\nSecond page",
      truncated: false,
      ok: true,
      kind: "pdf",
    });
  });

  it("gives 'scan' for a PDF without a text layer", async () => {
    expect(await extractDocumentText(put("scan.pdf", makePdf([[], []])))).toEqual({
      text: "",
      truncated: false,
      ok: false,
      reason: "scan",
      kind: "pdf",
    });
  });

  it("reads only the first 40 pages of a long PDF", async () => {
    const pages = Array.from({ length: 100 }, (_, i) => [`Page ${i + 1}`]);
    const result = await extractDocumentText(put("book.pdf", makePdf(pages)));
    expect(result.ok).toBe(true);
    expect(result.text.endsWith("Page 40")).toBe(true);
    expect(result.text).not.toContain("Page 41");
  });

  it("stops a PDF soon after 16000 characters and cuts it to the limit", async () => {
    const line = "word ".repeat(18);
    const pages = Array.from({ length: 30 }, () => Array.from({ length: 50 }, () => line));
    const result = await extractDocumentText(put("wordy.pdf", makePdf(pages)));
    expect(result).toMatchObject({ ok: true, truncated: true, kind: "pdf" });
    expect(result.text).toHaveLength(16000);
  });

  it.each([
    ["book.xlsx", "xlsx"],
    ["legacy.XLS", "biff8"],
  ] as const)("writes each sheet of %s as '# name', its CSV and a blank line", async (name, bookType) => {
    const bytes = makeWorkbook(
      {
        Sales: [["Month", "Total"], ["Jan", 1200]],
        Costs: [["Rent", 300]],
      },
      bookType,
    );
    expect(await extractDocumentText(put(name, bytes))).toEqual({
      text: "# Sales\nMonth,Total\nJan,1200\n\n# Costs\nRent,300",
      truncated: false,
      ok: true,
      kind: "xlsx",
    });
  });

  it.each([
    ["broken.pdf", "not a pdf at all"],
    ["broken.docx", "not a zip"],
  ])("gives 'error' for %s that its library cannot open", async (name, content) => {
    expect(await extractDocumentText(put(name, content))).toEqual({
      text: "",
      truncated: false,
      ok: false,
      reason: "error",
      kind: "binary",
    });
  });

  it("gives 'error' when the asset scheme refuses the file", async () => {
    expect(await extractDocumentText(entry("missing.xlsx"))).toMatchObject({ ok: false, reason: "error" });
    expect(assetRequests).toEqual([join(dir, "missing.xlsx")]);
  });
});

describe("isExtractable", () => {
  it.each([
    ["pdf", true],
    ["DOCX", true],
    ["xlsx", true],
    ["Xls", true],
    ["md", true],
    ["gitignore", true],
    ["svg", true],
    ["doc", false],
    ["png", false],
    ["zip", false],
    ["", false],
  ])("%s gives %s", (ext, expected) => {
    expect(isExtractable(ext)).toBe(expected);
  });
});
