// The encrypted map: the locked state, the debounced save and what protects the last edits.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost, type FakeHost } from "../host/fakeHost";
import { fakeEncryption, fakeStore, type FakeEncryption } from "./fakeBackends";

let enc: FakeEncryption;
let host: FakeHost;

async function open(map: Record<string, unknown> | null, hasKey = true) {
  enc = fakeEncryption(map, hasKey);
  host = installFakeHost({ ...enc.handlers, ...fakeStore().handlers });
  vi.resetModules();
  return import("./index");
}

function listen(type: string): unknown[] {
  const seen: unknown[] = [];
  window.addEventListener(type, (e) => seen.push((e as CustomEvent).detail ?? null));
  return seen;
}

const storeCalls = () => host.calls.filter((c) => c.command.startsWith("plugin:store|"));

afterEach(() => {
  removeFakeHost();
  vi.useRealTimers();
});

describe("a locked store", () => {
  it("answers empty lists and defaults, drops writes, still raises setting events", async () => {
    const locks = listen("korvane:store-locked");
    const settings = listen("korvane:setting");
    const api = await open({ "crm.contacts": [1] }, false);
    expect(api.isStoreLocked()).toBe(false);
    expect(await api.getRecord("crm.contacts", [{ id: "seed" }])).toEqual([]);
    expect(api.isStoreLocked()).toBe(true);
    expect(await api.getSetting("theme", "dark")).toBe("dark");
    await api.setSetting("theme", "light");
    await api.setRecord("notes.items", [2]);
    await api.flushEncryptedSave();
    expect(settings).toEqual([{ key: "theme" }]);
    expect(locks).toHaveLength(1);
    expect(enc.saves).toEqual([]);
    expect(storeCalls()).toEqual([]);
  });

  it("refuses export and restore", async () => {
    const api = await open({ a: 1 }, false);
    await expect(api.exportAllData()).rejects.toThrow("unlock with your recovery code before exporting");
    await expect(api.restoreAllData({ b: 2 })).rejects.toThrow(new Error("unlock with your recovery code before restoring"));
    expect(enc.saves).toEqual([]);
  });

  // An encrypted workspace whose map cannot be had must never be written in clear beside the file.
  it.each([
    ["enc_status fails", (e: FakeEncryption) => (e.failing.enc_status = "stored key is corrupt: bad")],
    ["enc_load fails", (e: FakeEncryption) => (e.failing.enc_load = "wrong key or the data has been tampered with")],
    ["the text is not JSON", (e: FakeEncryption) => (e.file = "{not json")],
    ["the text is not an object", (e: FakeEncryption) => (e.file = "[1,2]")],
  ])("is what the page gets when %s", async (_, spoil) => {
    enc = fakeEncryption({ a: 1 });
    spoil(enc);
    host = installFakeHost({ ...enc.handlers, ...fakeStore().handlers });
    vi.resetModules();
    const api = await import("./index");
    expect(await api.checkStoreLocked()).toBe(true);
    await api.setRecord("a", 2);
    await api.setSetting("theme", "light");
    await api.flushEncryptedSave();
    expect(storeCalls()).toEqual([]);
    expect(enc.saves).toEqual([]);
  });
});

describe("an unlocked store", () => {
  it("loads the map once for concurrent first callers and never touches the store file", async () => {
    const api = await open({ "setting.lang": "vi" });
    const answers = await Promise.all([api.getSetting("lang", "en"), api.getSetting("lang", "en"), api.checkStoreLocked()]);
    expect(answers).toEqual(["vi", "vi", false]);
    expect(host.argsOf("enc_status")).toHaveLength(1);
    expect(host.argsOf("enc_load")).toHaveLength(1);
    await api.setRecord("x", 1);
    await api.flushEncryptedSave();
    expect(storeCalls()).toEqual([]);
  });

  it("asks the host again after resetEncryptedStore", async () => {
    const api = await open(null);
    expect(await api.checkStoreLocked()).toBe(false);
    enc.file = JSON.stringify({ "notes.items": ["after enable"] });
    api.resetEncryptedStore();
    expect(await api.getRecord("notes.items", [])).toEqual(["after enable"]);
    expect(host.argsOf("enc_status")).toHaveLength(2);
  });

  it("saves ten quick writes once, 300 ms after the last, as the whole map", async () => {
    vi.useFakeTimers();
    const api = await open({ keep: true });
    for (let i = 0; i < 10; i++) {
      await api.setRecord("n", i);
      await vi.advanceTimersByTimeAsync(20);
    }
    await vi.advanceTimersByTimeAsync(279);
    expect(enc.saves).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(enc.saves).toEqual([JSON.stringify({ keep: true, n: 9 })]);
  });

  it("sends a pending save before an export, and fails the export when that save fails", async () => {
    vi.useFakeTimers();
    const api = await open({});
    await api.setRecord("a", 1);
    expect(await api.exportAllData()).toEqual({ a: 1 });
    expect(enc.saves).toEqual(['{"a":1}']);
    await api.setRecord("b", 2);
    enc.failing.enc_save = "cannot replace the data file: No space left on device (os error 28)";
    await expect(api.exportAllData()).rejects.toThrow("No space left on device");
  });

  it("does not write a save that was pending before a restore", async () => {
    vi.useFakeTimers();
    const api = await open({ old: 1 });
    await api.setRecord("old", 2);
    await api.restoreAllData({ fresh: true });
    await vi.advanceTimersByTimeAsync(1000);
    await api.flushEncryptedSave();
    expect(enc.saves).toEqual(['{"fresh":true}']);
    expect(await api.getRecord("old", "gone")).toBe("gone");
  });

  it("keeps the map as it was when the restore's save fails", async () => {
    const api = await open({ old: 1 });
    enc.failing.enc_save = "fsync failed: Input/output error (os error 5)";
    await expect(api.restoreAllData({ fresh: true })).rejects.toThrow(new Error("fsync failed: Input/output error (os error 5)"));
    expect(await api.getSetting("x", 0)).toBe(0);
    expect(await api.getRecord("old", 0)).toBe(1);
    expect(await api.getRecord("fresh", false)).toBe(false);
  });
});

describe("the last edits", () => {
  beforeEach(() => vi.useFakeTimers());

  it("are flushed by the shell's close hook", async () => {
    const api = await open({});
    expect(host.bridge.beforeClose).toBe(api.flushEncryptedSave);
    await api.setRecord("draft", "typed just now");
    await host.bridge.beforeClose!();
    expect(enc.saves).toEqual(['{"draft":"typed just now"}']);
  });

  it("are kept after a failed save: one toast, and the next flush writes them", async () => {
    const toasts = listen("korvane:toast");
    const api = await open({});
    enc.failing.enc_save = "cannot create temp file: Permission denied (os error 13)";
    await api.setRecord("a", 1);
    await vi.advanceTimersByTimeAsync(300);
    await api.setRecord("a", 2);
    await vi.advanceTimersByTimeAsync(300);
    expect(toasts).toHaveLength(1);
    expect(toasts[0]).toMatchObject({ title: "Changes not saved" });
    expect((toasts[0] as { body: string }).body).toContain("Permission denied (os error 13)");

    delete enc.failing.enc_save;
    await api.flushEncryptedSave();
    expect(JSON.parse(enc.file!)).toEqual({ a: 2 });
    expect(enc.saves).toHaveLength(3);
  });

  it("wait for a save already on its way before a flush resolves", async () => {
    const api = await open({});
    let finish!: () => void;
    host.handle({
      enc_save: ({ plaintextJson }) =>
        new Promise((resolve) => {
          finish = () => {
            enc.file = plaintextJson as string;
            resolve(null);
          };
        }),
    });
    await api.setRecord("a", 1);
    await vi.advanceTimersByTimeAsync(300);
    let flushed = false;
    const flush = api.flushEncryptedSave().then(() => (flushed = true));
    await vi.advanceTimersByTimeAsync(0);
    expect(flushed).toBe(false);
    finish();
    await flush;
    expect(enc.file).toBe('{"a":1}');
  });
});
