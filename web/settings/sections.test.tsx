// Rows with their own logic, in the browser mode on the real storage layer (local storage).
import { configure, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { renderSettings } from "./testing";
import { RESET_DEFAULTS } from "./reset";

configure({ asyncUtilTimeout: 5000 });
vi.setConfig({ testTimeout: 20000 });

const stored = (key: string) => {
  const raw = localStorage.getItem(`korvane:${key}`);
  return raw === null ? undefined : JSON.parse(raw);
};
const activityLabels = (): string[] => (stored("settings.cache.log") ?? []).map((e: { label: string }) => e.label);

beforeEach(() => localStorage.clear());
afterEach(() => {
  localStorage.clear();
  vi.doUnmock("./pageReload");
});

describe("reset", () => {
  it("writes the 23 defaults in order, empties the folders and the log, keeps everything else, then reloads", async () => {
    const keep = {
      "setting.auth.jwt": "tok",
      "setting.auth.user": { id: "u1", email: "a@b.c" },
      "setting.tour.seen": true,
      "setting.ui.activeModule": "crm",
      "setting.buytoken.autoTopup": { on: true, threshold: 1, pack: "p" },
      "setting.files.view": "grid",
      "setting.chat.drafts": { t1: "draft" },
      "crm.contacts": [{ id: "c1" }],
    };
    for (const [key, value] of Object.entries({ ...keep, "setting.theme": "light", "setting.lang": "vi", "sync.folders": ["/a"] }))
      localStorage.setItem(`korvane:${key}`, JSON.stringify(value));
    vi.resetModules();
    const reload = vi.fn();
    vi.doMock("./pageReload", () => ({ reloadPage: reload }));
    const { ResetCard } = await import("./sections/ResetCard");
    const { renderSettings: renderFresh } = await import("./testing");
    const written: string[] = [];
    const onSetting = (e: Event) => written.push((e as CustomEvent<{ key: string }>).detail.key);

    renderFresh(<ResetCard />);
    await userEvent.click(await screen.findByRole("button", { name: "Đặt lại…" }));
    window.addEventListener("korvane:setting", onSetting);
    await userEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Đặt lại" }));
    await waitFor(() => expect(reload).toHaveBeenCalledTimes(1));
    window.removeEventListener("korvane:setting", onSetting);

    expect(written).toEqual(RESET_DEFAULTS.map(([key]) => key));
    for (const [key, value] of RESET_DEFAULTS) expect(stored(`setting.${key}`), key).toEqual(value);
    for (const [key, value] of Object.entries(keep)) expect(stored(key), key).toEqual(value);
    expect(stored("sync.folders")).toEqual([]);
    expect(stored("settings.cache.log")).toEqual([]);
  });
});

describe("the browser mode", () => {
  it("shows encryption off with a disabled button, and says backups and folders need the desktop app", async () => {
    renderSettings();
    const security = screen.getByRole("region", { name: "Security" });
    expect(await within(security).findByText("Off")).toBeInTheDocument();
    const turnOn = within(security).getByRole("button", { name: "Turn on encryption" });
    expect(turnOn).toBeDisabled();
    expect(turnOn).toHaveAttribute("title", "Only works in the desktop app.");

    const backup = screen.getByRole("region", { name: "Backup & restore" });
    expect(within(backup).getByText("Browser localStorage (dev)")).toBeInTheDocument();
    expect(within(backup).queryByRole("button", { name: "Show data folder" })).not.toBeInTheDocument();
    await userEvent.click(within(backup).getByRole("button", { name: "Export backup" }));
    expect(await within(backup).findByText("The folder picker only works in the desktop app.")).toBeInTheDocument();

    const sync = screen.getByRole("region", { name: "Sync with your computer" });
    expect(within(sync).getByText("No folders added yet.")).toBeInTheDocument();
    await userEvent.click(within(sync).getByRole("button", { name: "Add folder" }));
    expect(await within(sync).findByText("Only works in the desktop app.")).toBeInTheDocument();

    const storage = screen.getByRole("region", { name: "File storage" });
    await userEvent.click(within(storage).getByRole("button", { name: "Change folder" }));
    expect(await within(storage).findByText("The folder picker only works in the desktop app.")).toBeInTheDocument();
    expect(within(storage).getByText("Measuring…")).toBeInTheDocument();
  });
});

describe("chat history", () => {
  const seed = () => {
    localStorage.setItem("korvane:chat.threads", JSON.stringify([{ id: "t1" }]));
    localStorage.setItem("korvane:setting.chat.drafts", JSON.stringify({ t1: "half a thought" }));
  };

  it.each([
    ["Keep history", [{ id: "t1" }], { t1: "half a thought" }, []],
    ["Delete history", [], {}, ["Deleted chat history stored on this device"]],
  ] as const)("turning saving off and choosing %s", async (choice, threads, drafts, extraLog) => {
    seed();
    renderSettings();
    const toggle = screen.getByRole("switch", { name: "Save AI conversation history on this device" });
    await waitFor(() => expect(toggle).toHaveAttribute("aria-busy", "false"));
    await userEvent.click(toggle);
    const dialog = screen.getByRole("dialog", { name: "Also delete saved chat history?" });
    await userEvent.click(within(dialog).getByRole("button", { name: choice }));
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
    await waitFor(() => expect(stored("chat.threads")).toEqual(threads));
    expect(stored("setting.chat.drafts")).toEqual(drafts);
    expect(stored("setting.privacy.saveChatHistory")).toBe(false);
    await waitFor(() =>
      expect(activityLabels()).toEqual([...extraLog, 'Changed "Save AI conversation history on this device" → off']),
    );
    if (choice === "Delete history") expect(screen.getByText("Chat history on this device was deleted.")).toBeInTheDocument();

    await userEvent.click(toggle);
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
  });
});

describe("account and tokens", () => {
  it("signed out, saves a trimmed local profile with one activity entry", async () => {
    renderSettings();
    const account = screen.getByRole("region", { name: "Account" });
    expect(await within(account).findByText("No account connected")).toBeInTheDocument();
    await userEvent.type(within(account).getByPlaceholderText("Display name"), "  Lan Pham ");
    await userEvent.type(within(account).getByPlaceholderText("Email"), " lan@example.com  ");
    await userEvent.click(within(account).getByRole("button", { name: "Save profile" }));
    expect(await within(account).findByText("Local profile saved.")).toBeInTheDocument();
    expect(stored("setting.profile")).toEqual({ name: "Lan Pham", email: "lan@example.com" });
    await waitFor(() => expect(activityLabels()).toEqual(["Updated local profile"]));
  });

  it("signed in, fills the profile from the account, keeps the e-mail read-only and signs out", async () => {
    localStorage.setItem("korvane:setting.auth.user", JSON.stringify({ id: "u1", email: "me@example.com", displayName: "Me" }));
    renderSettings();
    const account = screen.getByRole("region", { name: "Account" });
    expect(await within(account).findByText("Signed in as me@example.com")).toBeInTheDocument();
    expect(within(account).getByText("Account connected")).toBeInTheDocument();
    expect(within(account).getByPlaceholderText("Email")).toHaveAttribute("readonly");
    expect(within(account).getByPlaceholderText("Display name")).toHaveValue("Me");
    await userEvent.click(within(account).getByRole("button", { name: "Sign out" }));
    expect(await within(account).findByRole("button", { name: "Sign in" })).toBeInTheDocument();
    expect(stored("setting.auth.user")).toBeNull();
    expect(await within(account).findByText("No account connected")).toBeInTheDocument();
  });
});
