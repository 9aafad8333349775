// useCollection on the desktop's store file or encrypted map, through a stand-in shell whose
// store reads can be held back to show what happens before the first read arrives.
import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost, type FakeHost } from "../host/fakeHost";
import { fakeEncryption, fakeStore, type FakeStore } from "../storage/fakeBackends";

interface Row {
  id: string;
  name: string;
  sample?: boolean;
}

const SEED: Row[] = [
  { id: "c_1", name: "Seed one", sample: true },
  { id: "c_2", name: "Seed two", sample: true },
];

let store: FakeStore;
let shell: FakeHost;
let toasts: unknown[];
let useCollection: typeof import(".").useCollection;
const onToast = (event: Event) => toasts.push((event as CustomEvent).detail);

/** Holds every store read until the returned release is called. */
function holdReads(): () => void {
  let release!: () => void;
  const gate = new Promise<void>((resolve) => (release = resolve));
  const get = store.handlers["plugin:store|get"];
  shell.handle({
    "plugin:store|get": async (args) => {
      await gate;
      return get(args);
    },
  });
  return release;
}

async function desktop(stored: Record<string, unknown> = {}, encryption = fakeEncryption(null)) {
  store = fakeStore(stored);
  shell = installFakeHost({ ...encryption.handlers, ...store.handlers });
  vi.resetModules(); // the desktop mode is fixed when the bridge module loads
  ({ useCollection } = await import("."));
}

const settle = () => act(async () => {});

beforeEach(() => {
  toasts = [];
  window.addEventListener("korvane:toast", onToast);
});

afterEach(() => {
  window.removeEventListener("korvane:toast", onToast);
  removeFakeHost();
});

describe("useCollection", () => {
  it("stores the seed on the first read, then keeps every change in the list and the store", async () => {
    await desktop();
    const { result } = renderHook(() => useCollection<Row>("crm.contacts", SEED));
    expect(result.current.loading).toBe(true);
    await settle();
    expect(result.current.loading).toBe(false);
    expect(store.disk.get("crm.contacts")).toEqual(SEED);

    const steps: [string, (c: typeof result.current) => void, string[]][] = [
      ["add puts the record first", (c) => c.add({ id: "c_3", name: "New" }), ["c_3", "c_1", "c_2"]],
      ["update lays the patch over", (c) => c.update("c_1", { name: "Renamed" }), ["c_3", "c_1", "c_2"]],
      ["remove", (c) => c.remove("c_2"), ["c_3", "c_1"]],
      ["replaceAll", (c) => c.replaceAll([{ id: "c_9", name: "Only" }]), ["c_9"]],
    ];
    for (const [, change, ids] of steps) {
      act(() => change(result.current));
      await settle();
      expect(result.current.items.map((r) => r.id)).toEqual(ids);
      expect(store.disk.get("crm.contacts")).toEqual(result.current.items);
    }
  });

  it("applies several changes made in one event", async () => {
    await desktop({ "crm.contacts": SEED });
    const { result } = renderHook(() => useCollection<Row>("crm.contacts", []));
    await settle();
    act(() => {
      result.current.add({ id: "c_3", name: "Three" });
      result.current.add({ id: "c_4", name: "Four" });
      result.current.update("c_3", { name: "Third" });
      result.current.remove("c_1");
    });
    await settle();
    const expected = [{ id: "c_4", name: "Four" }, { id: "c_3", name: "Third" }, SEED[1]];
    expect(result.current.items).toEqual(expected);
    expect(store.disk.get("crm.contacts")).toEqual(expected);
  });

  it("shows but does not store changes while shouldPersist answers false", async () => {
    await desktop({ "chat.threads": [] });
    const { result } = renderHook(() => useCollection<Row>("chat.threads", [], { shouldPersist: () => false }));
    await settle();
    act(() => result.current.add({ id: "thr_1", name: "Private" }));
    await settle();
    expect(result.current.items).toEqual([{ id: "thr_1", name: "Private" }]);
    expect(store.disk.get("chat.threads")).toEqual([]);
  });

  it("applies a change made before the first read to the loaded list and stores it", async () => {
    await desktop({ "crm.contacts": SEED });
    const release = holdReads();
    const { result } = renderHook(() => useCollection<Row>("crm.contacts", []));
    act(() => result.current.add({ id: "c_3", name: "Early" }));
    expect(result.current.items).toEqual([{ id: "c_3", name: "Early" }]);
    expect(store.disk.get("crm.contacts")).toEqual(SEED);

    release();
    await settle();
    const expected = [{ id: "c_3", name: "Early" }, ...SEED];
    expect(result.current.items).toEqual(expected);
    expect(store.disk.get("crm.contacts")).toEqual(expected);
  });

  it("on a key change loads the new key and writes nothing to it before its read", async () => {
    const mine = [{ id: "m_1", name: "Mine" }];
    await desktop({ "a.list": SEED, "b.list": mine });
    const { result, rerender } = renderHook(({ k }) => useCollection<Row>(k, []), { initialProps: { k: "a.list" } });
    await settle();

    const release = holdReads();
    rerender({ k: "b.list" });
    expect(result.current.loading).toBe(true);
    act(() => result.current.remove("m_1"));
    expect(store.disk.get("b.list")).toEqual(mine);

    release();
    await settle();
    expect(result.current.items).toEqual([]);
    expect(store.disk.get("b.list")).toEqual([]);
    expect(store.disk.get("a.list")).toEqual(SEED);
  });

  it("ignores the answer of a key it has left", async () => {
    await desktop({ "a.list": SEED, "b.list": [{ id: "b_1", name: "B" }] });
    const release = holdReads();
    const { result, rerender } = renderHook(({ k }) => useCollection<Row>(k, []), { initialProps: { k: "a.list" } });
    rerender({ k: "b.list" });
    release();
    await settle();
    expect(result.current.items).toEqual([{ id: "b_1", name: "B" }]);
  });
});

describe("useCollection on a locked store", () => {
  const LOCKED_TOAST = {
    title: "Data is locked",
    body: "Unlock with your recovery code in Settings before making changes — nothing was saved.",
  };

  it("refuses a change with the locked-data toast and leaves the list as it was", async () => {
    const encryption = fakeEncryption({ "crm.contacts": SEED }, false);
    await desktop({}, encryption);
    const { result } = renderHook(() => useCollection<Row>("crm.contacts", SEED));
    await settle();
    expect(result.current).toMatchObject({ items: [], readOnly: true, loading: false });

    act(() => result.current.add({ id: "c_3", name: "Refused" }));
    expect(result.current.items).toEqual([]);
    expect(toasts).toEqual([LOCKED_TOAST]);
    await settle();
    expect(encryption.saves).toEqual([]);
  });

  it("drops a change made before the read that found the store locked, with the toast", async () => {
    const encryption = fakeEncryption({}, false);
    await desktop({}, encryption);
    let answer!: () => void;
    const held = new Promise<void>((resolve) => (answer = resolve));
    shell.handle({
      enc_status: async (args) => {
        await held;
        return encryption.handlers.enc_status(args);
      },
    });
    const { result } = renderHook(() => useCollection<Row>("crm.contacts", SEED));
    act(() => result.current.add({ id: "c_3", name: "Early" }));
    answer();
    await settle();
    expect(result.current.items).toEqual([]);
    expect(toasts).toEqual([LOCKED_TOAST]);
  });
});
