// The router on the desktop: a stand-in shell answers the store plug-in (for the settings) and the
// notification plug-in, and records what the page sent.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost, type FakeHost } from "../host/fakeHost";
import { fakeEncryption, fakeStore } from "../storage/fakeBackends";

let shell: FakeHost;
let log: string[];
let permission: boolean;
let requestAnswer: string;
let api: typeof import(".") & typeof import("../storage");

const onToast = () => log.push("toast");

beforeEach(async () => {
  log = [];
  permission = true;
  requestAnswer = "granted";
  shell = installFakeHost({
    ...fakeEncryption(null).handlers,
    ...fakeStore().handlers,
    "plugin:notification|is_permission_granted": () => {
      log.push("asked permission");
      return permission;
    },
    "plugin:notification|request_permission": () => {
      log.push("requested permission");
      return requestAnswer;
    },
    "plugin:notification|notify": () => {
      log.push("system");
      return null;
    },
  });
  vi.resetModules(); // the desktop mode is fixed when the bridge module loads
  api = { ...(await import("../storage")), ...(await import(".")) };
  window.addEventListener("korvane:toast", onToast);
});

afterEach(() => {
  window.removeEventListener("korvane:toast", onToast);
  removeFakeHost();
});

const aiDone = () => api.notify("aiDone", "Answer ready", "Your AI answer is ready.");

describe("system notifications", () => {
  it("channel 'system' sends the notification with title and body, and no toast", async () => {
    await api.setSetting("notify.channel", "system");
    await aiDone();
    expect(log).toEqual(["asked permission", "system"]);
    expect(shell.argsOf("plugin:notification|notify")).toEqual([
      { options: { title: "Answer ready", body: "Your AI answer is ready." } },
    ]);
  });

  it("channel 'both' raises the toast first, then sends the notification", async () => {
    await api.setSetting("notify.channel", "both");
    await aiDone();
    expect(log).toEqual(["toast", "asked permission", "system"]);
  });

  it.each([
    ["granted", ["asked permission", "requested permission", "system"]],
    ["denied", ["asked permission", "requested permission"]],
  ])("without permission it asks for it; answered %s", async (answer, expected) => {
    permission = false;
    requestAnswer = answer;
    await api.setSetting("notify.channel", "system");
    await aiDone();
    expect(log).toEqual(expected);
  });

  it("a failing notification service is ignored", async () => {
    shell.handle({
      "plugin:notification|notify": () => {
        throw "notification service unavailable";
      },
    });
    await api.setSetting("notify.channel", "both");
    await expect(aiDone()).resolves.toBeUndefined();
    expect(log).toEqual(["toast", "asked permission"]);
  });

  it("a kind switched off sends nothing, whatever the channel", async () => {
    await api.setSetting("notify.aiDone", false);
    await api.setSetting("notify.channel", "both");
    await aiDone();
    expect(log).toEqual([]);
  });
});
