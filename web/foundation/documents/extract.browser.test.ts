// Extraction in the browser mode: there is no host and no asset scheme.
import { afterEach, describe, expect, it, vi } from "vitest";
import type { FsEntry } from "../host";
import { extractDocumentText } from ".";

const entry = (name: string, ext: string): FsEntry => ({
  name,
  path: `/home/user/${name}`,
  is_dir: false,
  size: 10,
  modified: 0,
  ext,
});

describe("extractDocumentText in the browser mode", () => {
  afterEach(() => vi.restoreAllMocks());

  it("gives 'empty' for a text file", async () => {
    expect(await extractDocumentText(entry("a.txt", "txt"))).toMatchObject({ ok: false, reason: "empty", kind: "text" });
  });

  it.each(["pdf", "docx", "xlsx"])("gives 'error' for a %s without fetching anything", async (ext) => {
    const fetchSpy = vi.spyOn(globalThis, "fetch");
    expect(await extractDocumentText(entry(`a.${ext}`, ext))).toEqual({
      text: "",
      truncated: false,
      ok: false,
      reason: "error",
      kind: "binary",
    });
    expect(fetchSpy).not.toHaveBeenCalled();
  });
});
