// The workspace map's behaviour on each of its three homes.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost, type FakeHost } from "../host/fakeHost";
import { fakeEncryption, fakeStore, type FakeStore } from "./fakeBackends";

type Api = typeof import("./index");

interface Home {
  api: Api;
  /** What is durably stored (after any pending save). */
  persisted(): Promise<Record<string, unknown>>;
}

async function load(): Promise<Api> {
  vi.resetModules();
  return import("./index");
}

const homes: Record<string, (seed: Record<string, unknown>) => Promise<Home>> = {
  async encrypted(seed) {
    const enc = fakeEncryption(seed);
    installFakeHost(enc.handlers);
    const api = await load();
    return {
      api,
      persisted: async () => {
        await api.flushEncryptedSave();
        return JSON.parse(enc.file!);
      },
    };
  },
  async "store file"(seed) {
    const store = fakeStore(seed);
    installFakeHost({ ...fakeEncryption(null).handlers, ...store.handlers });
    return { api: await load(), persisted: async () => Object.fromEntries(store.disk) };
  },
  async "local storage"(seed) {
    for (const [key, value] of Object.entries(seed)) localStorage.setItem(`korvane:${key}`, JSON.stringify(value));
    return {
      api: await load(),
      persisted: async () => {
        const out: Record<string, unknown> = {};
        for (let i = 0; i < localStorage.length; i++) {
          const name = localStorage.key(i)!;
          if (name.startsWith("korvane:")) out[name.slice(8)] = JSON.parse(localStorage.getItem(name)!);
        }
        return out;
      },
    };
  },
};

function settingEvents(): string[] {
  const keys: string[] = [];
  window.addEventListener("korvane:setting", (e) => keys.push((e as CustomEvent).detail.key));
  return keys;
}

beforeEach(() => localStorage.clear());
afterEach(() => removeFakeHost());

describe.each(Object.keys(homes))("in the %s", (home) => {
  const open = homes[home];

  it("seeds a record on its first read, so an export right after holds the seed", async () => {
    const { api, persisted } = await open({});
    const seed = [{ id: "c1", name: "Ada" }];
    expect(await api.getRecord("crm.contacts", seed)).toEqual(seed);
    expect(await api.getRecord("crm.contacts", [])).toEqual(seed);
    expect(await persisted()).toEqual({ "crm.contacts": seed });
    expect(await api.exportAllData()).toEqual({ "crm.contacts": seed });
  });

  it("reads settings with the caller's default without writing, and raises the event on every write", async () => {
    const { api, persisted } = await open({ "setting.lang": "vi" });
    const events = settingEvents();
    expect(await api.getSetting("lang", "en")).toBe("vi");
    expect(await api.getSetting("theme", "dark")).toBe("dark");
    await api.setSetting("ui.railExpanded", true);
    expect(await api.getSetting("ui.railExpanded", false)).toBe(true);
    expect(await persisted()).toEqual({ "setting.lang": "vi", "setting.ui.railExpanded": true });
    expect(events).toEqual(["ui.railExpanded"]);
  });

  it("leaves secrets out of an export", async () => {
    const { api } = await open({
      "notes.items": [1],
      "setting.auth.jwt": "secret-token",
      "setting.email.secret.acct-local": "hunter2",
      "setting.auth.user": { id: "u", email: "a@b.c" },
    });
    expect(await api.exportAllData()).toEqual({ "notes.items": [1], "setting.auth.user": { id: "u", email: "a@b.c" } });
  });

  it("restores a whole map: stale keys go, incoming secrets are ignored, the machine's secrets stay", async () => {
    const { api, persisted } = await open({
      "notes.items": [1],
      "crm.tasks": [2],
      "setting.auth.jwt": "mine",
      "setting.email.secret.a1": "pw",
    });
    await api.restoreAllData({ "crm.tasks": [3], "setting.theme": "light", "setting.auth.jwt": "theirs" });
    expect(await persisted()).toEqual({
      "crm.tasks": [3],
      "setting.theme": "light",
      "setting.auth.jwt": "mine",
      "setting.email.secret.a1": "pw",
    });
  });
});

describe.each(["encrypted", "store file"])("a stored null in the %s", (home) => {
  it("reads as missing: getRecord writes the default over it, getSetting answers the default", async () => {
    const { api, persisted } = await homes[home]({ "crm.tasks": null, "setting.theme": null });
    expect(await api.getSetting("theme", "dark")).toBe("dark");
    expect(await api.getRecord("crm.tasks", ["seed"])).toEqual(["seed"]);
    expect((await persisted())["crm.tasks"]).toEqual(["seed"]);
  });
});

describe("the store file", () => {
  let store: FakeStore;
  let host: FakeHost;
  let api: Api;
  beforeEach(async () => {
    store = fakeStore({ "notes.items": [1], "setting.auth.jwt": "mine" });
    host = installFakeHost({ ...fakeEncryption(null).handlers, ...store.handlers });
    api = await load();
  });

  it("is loaded once by concurrent first callers and saved after each write", async () => {
    await Promise.all([api.getSetting("a", 1), api.getSetting("b", 2), api.getRecord("c", [])]);
    await api.setRecord("d", [4]);
    expect(host.argsOf("plugin:store|load")).toEqual([{ path: "korvane-data.json" }]);
    expect(host.argsOf("enc_status")).toHaveLength(1);
    expect(store.disk.get("d")).toEqual([4]);
  });

  it("gives defaults and drops writes when the plug-in fails, never using local storage", async () => {
    store.failing.load = "store unavailable";
    expect(await api.getRecord("crm.contacts", ["seed"])).toEqual(["seed"]);
    await expect(api.setRecord("x", 1)).resolves.toBeUndefined();
    await expect(api.setSetting("theme", "light")).resolves.toBeUndefined();
    expect(localStorage.length).toBe(0);
  });

  it("rejects an export that cannot read the entries", async () => {
    store.failing.entries = "read failed";
    await expect(api.exportAllData()).rejects.toThrow(new Error("read failed"));
  });

  it("puts everything back when a restore fails half-way", async () => {
    store.failingKeys.add("crm.tasks");
    await expect(api.restoreAllData({ "translate.history": [9], "crm.tasks": [3] })).rejects.toThrow(new Error("store set failed"));
    const before = new Map(Object.entries({ "notes.items": [1], "setting.auth.jwt": "mine" }));
    expect(store.memory).toEqual(before);
    expect(store.disk).toEqual(before);
  });
});

describe("local storage", () => {
  it("answers a value that is not JSON with the default and leaves it; an export keeps it as text", async () => {
    localStorage.setItem("korvane:notes.items", "{broken");
    localStorage.setItem("other-app", "1");
    const api = await load();
    expect(await api.getRecord("notes.items", [])).toEqual([]);
    expect(localStorage.getItem("korvane:notes.items")).toBe("{broken");
    expect(await api.exportAllData()).toEqual({ "notes.items": "{broken" });
  });

  it("keeps a stored null (only missing entries are seeded)", async () => {
    localStorage.setItem("korvane:crm.tasks", "null");
    const api = await load();
    expect(await api.getRecord("crm.tasks", ["seed"])).toBeNull();
  });

  it("restores nothing when the storage quota runs out half-way, and rejects", async () => {
    localStorage.setItem("korvane:notes.items", "[1]");
    localStorage.setItem("korvane:crm.tasks", "[2]");
    const api = await load();
    const setItem = Storage.prototype.setItem;
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(function (this: Storage, name, value) {
      if (name === "korvane:big") throw new DOMException("quota", "QuotaExceededError");
      setItem.call(this, name, value);
    });
    await expect(api.restoreAllData({ "crm.tasks": [3], big: "x" })).rejects.toMatchObject({ name: "QuotaExceededError" });
    vi.restoreAllMocks();
    expect(await api.exportAllData()).toEqual({ "notes.items": [1], "crm.tasks": [2] });
  });

  it("leaves entries of other programs alone", async () => {
    localStorage.setItem("other-app", "1");
    const api = await load();
    await api.restoreAllData({ a: 1 });
    expect(localStorage.getItem("other-app")).toBe("1");
  });
});

describe("where the map lives", () => {
  it("in the browser mode", async () => {
    const api = await load();
    expect(await api.getDataFilePath()).toBe("Browser localStorage (dev)");
    expect(await api.getDataFolderSize()).toEqual({ fileBytes: 0, dirBytes: 0 });
  });

  it.each([
    ["/home/u/.config/app/", "/home/u/.config/app/korvane-data.json"],
    ["C:\\Users\\u\\AppData\\Roaming\\app\\", "C:\\Users\\u\\AppData\\Roaming\\app\\korvane-data.json"],
  ])("on the desktop, for the folder %j", async (dir, text) => {
    installFakeHost({ "plugin:path|resolve_directory": () => dir });
    expect(await (await load()).getDataFilePath()).toBe(text);
  });

  it("names the file alone when the folder cannot be resolved", async () => {
    installFakeHost({});
    const api = await load();
    expect(await api.getDataFilePath()).toBe("korvane-data.json (app data folder)");
    expect(await api.getDataFolderSize()).toEqual({ fileBytes: 0, dirBytes: 0 });
    await expect(api.revealDataFolder()).resolves.toBeUndefined();
  });

  it("measures the folder's files and reveals the folder", async () => {
    const entry = (name: string, size: number, is_dir = false) => ({ name, path: "", is_dir, size, modified: 0, ext: "" });
    const host = installFakeHost({
      "plugin:path|resolve_directory": () => "/data/app/",
      list_dir: () => [entry("korvane-data.json", 100), entry(".hidden", 5), entry("sub", 0, true), entry("korvane-data.json.bak", 7)],
      "plugin:opener|reveal_item_in_dir": () => null,
    });
    const api = await load();
    expect(await api.getDataFolderSize()).toEqual({ fileBytes: 100, dirBytes: 112 });
    expect(host.argsOf("list_dir")).toEqual([{ path: "/data/app", showHidden: true }]);
    await api.revealDataFolder();
    expect(host.argsOf("plugin:path|resolve_directory")[0]).toEqual({ directory: "appData" });
    expect(host.argsOf("plugin:opener|reveal_item_in_dir")).toEqual([{ paths: ["/data/app/"] }]);
  });
});
