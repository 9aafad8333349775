import { afterEach, describe, expect, it } from "vitest";
import { activityLogSize, formatLogSize, logActivity, readActivityLog } from "./activity";

afterEach(() => localStorage.clear());

describe("the activity log", () => {
  it("keeps the newest 500 entries, newest first, and raises its event each time", async () => {
    let events = 0;
    const count = () => events++;
    window.addEventListener("korvane:settings-cache-changed", count);
    const old = Array.from({ length: 500 }, (_, i) => ({ id: `act_${i}`, at: i, label: `old ${i}` }));
    localStorage.setItem("korvane:settings.cache.log", JSON.stringify(old));
    await logActivity("newest");
    window.removeEventListener("korvane:settings-cache-changed", count);
    const log = await readActivityLog();
    expect(log).toHaveLength(500);
    expect(log[0]).toMatchObject({ label: "newest", id: expect.stringMatching(/^act_/) });
    expect(log[499].label).toBe("old 498");
    expect(events).toBe(1);
  });

  it("never fails, whatever the stored log holds", async () => {
    localStorage.setItem("korvane:settings.cache.log", JSON.stringify({ not: "a list" }));
    await expect(logActivity("after a bad log")).resolves.toBeUndefined();
    expect((await readActivityLog()).map((e) => e.label)).toEqual(["after a bad log"]);
  });

  it.each([
    [0, "0 KB"],
    [-5, "0 KB"],
    [1, "1 B"],
    [1023, "1023 B"],
    [1024, "1.0 KB"],
    [1536, "1.5 KB"],
  ])("formatLogSize(%i) is %s", (n, text) => {
    expect(formatLogSize(n)).toBe(text);
  });

  it("measures the list's JSON text, and 0 for what cannot be serialised", () => {
    expect(activityLogSize([])).toBe(2);
    expect(activityLogSize([{ label: "x" }])).toBe(15);
    const cyclic: unknown[] = [];
    cyclic.push(cyclic);
    expect(activityLogSize(cyclic)).toBe(0);
  });
});
