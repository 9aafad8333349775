// The router in the browser mode, on the real storage layer (local storage).
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setSetting } from "../storage";
import { notify } from ".";

let toasts: unknown[];
const onToast = (event: Event) => toasts.push((event as CustomEvent).detail);

beforeEach(() => {
  localStorage.clear();
  toasts = [];
  window.addEventListener("korvane:toast", onToast);
});

afterEach(() => {
  window.removeEventListener("korvane:toast", onToast);
  vi.useRealTimers();
});

const lowToken = () => notify("lowToken", "Low token balance", "You have 0 tokens left.");

describe("quiet hours", () => {
  it.each([
    [true, 21, 59, true],
    [true, 22, 0, false],
    [true, 0, 30, false],
    [true, 6, 59, false],
    [true, 7, 0, true],
    [false, 23, 0, true],
  ])("with notify.dnd %s at %i:%i the toast shows: %s", async (dnd, hour, minute, shown) => {
    vi.useFakeTimers({ toFake: ["Date"] });
    vi.setSystemTime(new Date(2025, 5, 14, hour, minute));
    await setSetting("notify.dnd", dnd);
    await lowToken();
    expect(toasts.length).toBe(shown ? 1 : 0);
  });
});

describe("channels in the browser mode", () => {
  it.each([
    [undefined, 1],
    ["in", 1],
    ["both", 1],
    ["system", 0],
    ["loud", 0],
  ])("channel %s raises %i toast(s)", async (channel, count) => {
    if (channel !== undefined) await setSetting("notify.channel", channel);
    await lowToken();
    expect(toasts).toEqual(Array(count).fill({ title: "Low token balance", body: "You have 0 tokens left." }));
  });
});

describe("per-kind switches", () => {
  it("a kind switched off shows nothing on any channel", async () => {
    await setSetting("notify.lowToken", false);
    for (const channel of ["in", "both", "system"]) {
      await setSetting("notify.channel", channel);
      await lowToken();
    }
    expect(toasts).toEqual([]);
  });

  it("a kind never set counts as on, and another kind's switch does not silence it", async () => {
    await setSetting("notify.aiDone", false);
    await lowToken();
    await notify("aiDone", "Answer ready", "");
    expect(toasts).toEqual([{ title: "Low token balance", body: "You have 0 tokens left." }]);
  });
});
