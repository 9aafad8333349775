import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost, type Handler } from "./fakeHost";

async function loadHost() {
  vi.resetModules();
  return import("./index");
}

async function desktop(handlers: Record<string, Handler> = {}) {
  const host = installFakeHost(handlers);
  return { host, api: await loadHost() };
}

afterEach(() => {
  removeFakeHost();
  vi.restoreAllMocks();
});

describe("path helpers", () => {
  it.each([
    ["C:\\Work\\Reports\\", "C:\\Work"],
    ["C:\\Work", "C:"],
    ["C:\\", "C:"],
    ["C:", "/"],
    ["/home/docs", "/home"],
    ["/home/docs//", "/home"],
    ["/home", "/"],
    ["/", "/"],
    ["", "/"],
  ])("parentPath(%j) is %j", async (path, parent) => {
    const { parentPath } = await loadHost();
    expect(parentPath(path)).toBe(parent);
  });

  it("recognises preview images in any letter case", async () => {
    const { isPreviewImage } = await loadHost();
    expect(isPreviewImage("PNG")).toBe(true);
    expect(isPreviewImage("avif")).toBe(true);
    expect(isPreviewImage("tif")).toBe(false);
  });
});

describe("browser mode", () => {
  it("refuses file changes with the desktop-only texts", async () => {
    const api = await loadHost();
    expect(api.isDesktop()).toBe(false);
    const refusals: [Promise<unknown>, string][] = [
      [api.createFolder("/a", "b"), "Folders can only be created in the desktop app."],
      [api.renameItem("/a", "b"), "Renaming only works in the desktop app."],
      [api.trashItems(["/a"]), "Deleting only works in the desktop app."],
      [api.moveItem("/a", "/b"), "Moving only works in the desktop app."],
      [api.copyItem("/a", "/b"), "Copying only works in the desktop app."],
    ];
    for (const [call, text] of refusals) await expect(call).rejects.toThrow(new Error(text));
  });

  it("answers the quiet defaults of read-like wrappers", async () => {
    const api = await loadHost();
    expect(await api.listDir("/")).toEqual([]);
    expect(await api.readTextFile("/a.txt")).toBe("");
    expect(await api.getHomeDir()).toBe("");
    expect(await api.pickFolder()).toBeNull();
    expect(await api.pickFile([])).toBeNull();
    expect(await api.saveTextFile("x", "a.txt")).toBeNull();
    expect(api.fileUrl("/a.png")).toBe("");
    await expect(api.invoke("list_dir")).rejects.toThrow();
  });

  it("opens links in a new tab without opener or referrer", async () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    const api = await loadHost();
    await api.openExternalUrl("https://example.org/");
    expect(open).toHaveBeenCalledWith("https://example.org/", "_blank", "noopener,noreferrer");
  });
});

describe("desktop mode", () => {
  it("sends the listing and reading arguments as the host expects", async () => {
    const entry = { name: "a.txt", path: "/w/a.txt", is_dir: false, size: 3, modified: 1, ext: "txt" };
    const { host, api } = await desktop({ list_dir: () => [entry], read_text_file: () => "abc" });
    expect(api.isDesktop()).toBe(true);
    expect(await api.listDir("/w")).toEqual([entry]);
    await api.readTextFile("/w/a.txt");
    await api.readTextFile("/w/a.txt", 10);
    expect(host.argsOf("list_dir")).toEqual([{ path: "/w", showHidden: false }]);
    expect(host.argsOf("read_text_file")).toEqual([{ path: "/w/a.txt" }, { path: "/w/a.txt", maxBytes: 10 }]);
  });

  it("turns host failures into the wrappers' answers", async () => {
    const fail = (text: string) => () => {
      throw text;
    };
    const { api } = await desktop({
      list_dir: fail("Couldn't read folder: No such file or directory (os error 2)"),
      read_text_file: fail("Couldn't read file: Permission denied (os error 13)"),
      home_dir: fail("Couldn't resolve home directory: unknown path"),
      create_dir: fail("An item with that name already exists."),
      "plugin:dialog|open": fail("dialog failed"),
    });
    expect(await api.listDir("/nope")).toEqual([]);
    expect(await api.readTextFile("/locked")).toBe("Couldn't open preview: Couldn't read file: Permission denied (os error 13)");
    expect(await api.getHomeDir()).toBe("");
    expect(await api.pickFolder()).toBeNull();
    await expect(api.createFolder("/w", "a")).rejects.toThrow(new Error("An item with that name already exists."));
  });

  it("counts only a single chosen path as a choice", async () => {
    const answers: unknown[] = ["/w/a.csv", ["/w/a.csv"], null];
    const { host, api } = await desktop({ "plugin:dialog|open": () => answers.shift() });
    const filters = [{ name: "CSV", extensions: ["csv"] }];
    expect(await api.pickFile(filters)).toBe("/w/a.csv");
    expect(await api.pickFile(filters)).toBeNull();
    expect(await api.pickFolder()).toBeNull();
    expect(host.argsOf("plugin:dialog|open")).toEqual([
      { options: { directory: false, multiple: false, filters } },
      { options: { directory: false, multiple: false, filters } },
      { options: { directory: true, multiple: false } },
    ]);
  });

  describe("saveTextFile", () => {
    it("writes to the chosen path and answers it", async () => {
      const { host, api } = await desktop({ "plugin:dialog|save": () => "/w/out.csv", write_text_file: () => null });
      expect(await api.saveTextFile("a,b", "out.csv")).toBe("/w/out.csv");
      expect(host.argsOf("plugin:dialog|save")).toEqual([{ options: { defaultPath: "out.csv" } }]);
      expect(host.argsOf("write_text_file")).toEqual([{ path: "/w/out.csv", content: "a,b" }]);
    });

    it("answers null on cancel and writes nothing", async () => {
      const { host, api } = await desktop({ "plugin:dialog|save": () => null, write_text_file: () => null });
      expect(await api.saveTextFile("a,b", "out.csv")).toBeNull();
      expect(host.argsOf("write_text_file")).toEqual([]);
    });

    it("rejects with the host's text when the write fails, never answering a path", async () => {
      const { api } = await desktop({
        "plugin:dialog|save": () => "/ro/out.csv",
        write_text_file: () => {
          throw "Couldn't write file: Read-only file system (os error 30)";
        },
      });
      await expect(api.saveTextFile("a,b", "out.csv")).rejects.toThrow(
        new Error("Couldn't write file: Read-only file system (os error 30)"),
      );
    });
  });

  it("drops a link the opener refuses instead of loading it in the web view", async () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    const { host, api } = await desktop({
      "plugin:opener|open_url": () => {
        throw "Not allowed to open url file:///etc/passwd";
      },
    });
    await api.openExternalUrl("file:///etc/passwd");
    expect(host.argsOf("plugin:opener|open_url")).toEqual([{ url: "file:///etc/passwd" }]);
    expect(open).not.toHaveBeenCalled();
  });

  it("opens and reveals through the opener, swallowing refusals", async () => {
    const refuse = () => {
      throw "refused";
    };
    const { host, api } = await desktop({ "plugin:opener|open_path": refuse, "plugin:opener|reveal_item_in_dir": refuse });
    await api.openWithDefaultApp("/w/a.pdf");
    await api.revealInFolder("/w/a.pdf");
    expect(host.argsOf("plugin:opener|open_path")).toEqual([{ path: "/w/a.pdf" }]);
    expect(host.argsOf("plugin:opener|reveal_item_in_dir")).toEqual([{ paths: ["/w/a.pdf"] }]);
  });

  it("gives local files an asset URL", async () => {
    const { api } = await desktop();
    expect(api.fileUrl("/w/a b.png")).toBe("asset://localhost/%2Fw%2Fa%20b.png");
  });
});
