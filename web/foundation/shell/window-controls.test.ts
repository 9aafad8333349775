// The title bar's window controls on a stand-in desktop bridge.
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost } from "../host/fakeHost";
import { fakeEncryption, fakeStore } from "../storage/fakeBackends";

const windowCommands = ["minimize", "toggle_maximize", "close"].map((c) => `plugin:window|${c}`);
const ok = Object.fromEntries(windowCommands.map((command) => [command, () => null]));

async function desktop(encrypted: Record<string, unknown> | null, settings: Record<string, unknown> = {}) {
  const entries = Object.fromEntries(Object.entries(settings).map(([k, v]) => [`setting.${k}`, v]));
  const enc = fakeEncryption(encrypted && { ...encrypted, ...entries });
  const host = installFakeHost({ ...enc.handlers, ...fakeStore(entries).handlers, ...ok });
  vi.resetModules();
  const api = { ...(await import("./window-controls")), ...(await import("../storage")) };
  const calls = () => host.calls.map((c) => c.command).filter((c) => c === "enc_save" || windowCommands.includes(c));
  return { api, host, calls };
}

afterEach(() => removeFakeHost());

describe("windowAction", () => {
  it.each([
    ["min", "plugin:window|minimize"],
    ["max", "plugin:window|toggle_maximize"],
    ["close", "plugin:window|close"],
  ] as const)("%s sends %s to the window main", async (action, command) => {
    const { api, host, calls } = await desktop(null);
    await api.windowAction(action);
    expect(calls()).toEqual([command]);
    expect(host.argsOf(command)).toEqual([{ label: "main" }]);
  });

  it("minimises instead of closing when ui.trayOnClose is on", async () => {
    const { api, calls } = await desktop(null, { "ui.trayOnClose": true });
    await api.windowAction("close");
    expect(calls()).toEqual(["plugin:window|minimize"]);
  });

  it("writes a pending encrypted save before closing", async () => {
    const { api, calls } = await desktop({ "crm.contacts": [] });
    await api.setRecord("crm.contacts", [{ id: "c_1" }]);
    await api.windowAction("close");
    expect(calls()).toEqual(["enc_save", "plugin:window|close"]);
  });

  it("ignores failing commands, and does nothing in the browser mode", async () => {
    const { api, host } = await desktop(null);
    host.handle({ "plugin:window|toggle_maximize": () => Promise.reject("window gone") });
    await expect(api.windowAction("max")).resolves.toBeUndefined();

    removeFakeHost();
    vi.resetModules();
    const browser = await import("./window-controls");
    await expect(browser.windowAction("close")).resolves.toBeUndefined();
  });
});
