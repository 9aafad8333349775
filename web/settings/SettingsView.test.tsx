// The page in the browser mode, on the real storage layer (local storage): every switch and
// segmented control and the setting it writes, the inert switches, the cache and the dialogs.
import { act, configure, fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { renderSettings } from "./testing";

// A loaded machine can take a while to render a whole page.
configure({ asyncUtilTimeout: 5000 });
vi.setConfig({ testTimeout: 20000 });

const stored = (key: string) => {
  const raw = localStorage.getItem(`korvane:setting.${key}`);
  return raw === null ? undefined : JSON.parse(raw);
};
const activityLabels = (): string[] =>
  (JSON.parse(localStorage.getItem("korvane:settings.cache.log") ?? "[]") as { label: string }[]).map((e) => e.label);

async function ready() {
  renderSettings();
  await waitFor(() => expect(screen.getAllByRole("switch").every((s) => s.getAttribute("aria-busy") === "false")).toBe(true));
}

beforeEach(() => localStorage.clear());
afterEach(() => localStorage.clear());

describe("the frame", () => {
  it("shows the twelve cards in order", async () => {
    await ready();
    const titles = screen.getAllByRole("region").map((card) => card.getAttribute("aria-label"));
    expect(titles).toEqual([
      "Account",
      "Tokens & billing",
      "Security",
      "Sync with your computer",
      "File storage",
      "Backup & restore",
      "Clear cache",
      "Notifications",
      "Appearance",
      "Language",
      "Privacy & data",
      "About",
    ]);
    const about = screen.getByRole("region", { name: "About" });
    expect(within(about).getByText("Korvane v0.1.0")).toBeInTheDocument();
    expect(within(about).getByText("MVP")).toBeInTheDocument();
    expect(within(about).getAllByRole("listitem")).toHaveLength(5);
  });
});

describe("switches", () => {
  // label, setting, default
  const SWITCHES: [string, string, boolean][] = [
    ["Auto-remind to claim daily tokens", "token.autoDaily", true],
    ["Sync complete", "notify.syncDone", true],
    ["AI finished a long task", "notify.aiDone", true],
    ["Low token balance", "notify.lowToken", true],
    ["New software update", "notify.appUpdate", false],
    ["Do not disturb", "notify.dnd", false],
    ["Reduce motion", "ui.reduceMotion", false],
    ["Minimize to system tray on close", "ui.trayOnClose", false],
    ["Save AI conversation history on this device", "privacy.saveChatHistory", true],
  ];

  it.each(SWITCHES)("%s shows its default and writes %s", async (label, key, defaultOn) => {
    await ready();
    const toggle = screen.getByRole("switch", { name: label });
    expect(toggle).toHaveAttribute("aria-checked", String(defaultOn));
    await userEvent.click(toggle);
    expect(toggle).toHaveAttribute("aria-checked", String(!defaultOn));
    await waitFor(() => expect(stored(key)).toBe(!defaultOn));
    await waitFor(() => expect(activityLabels()[0]).toBe(`Changed "${label}" → ${defaultOn ? "off" : "on"}`));
  });

  it("shows a stored value and answers Enter and Space", async () => {
    localStorage.setItem("korvane:setting.notify.dnd", "true");
    await ready();
    const toggle = screen.getByRole("switch", { name: "Do not disturb" });
    expect(toggle).toHaveAttribute("aria-checked", "true");
    fireEvent.keyDown(toggle, { key: "Enter" });
    expect(toggle).toHaveAttribute("aria-checked", "false");
    fireEvent.keyDown(toggle, { key: " " });
    await waitFor(() => expect(stored("notify.dnd")).toBe(true));
  });

  it.each([
    ["Lock the app with biometrics", "security.appLock", false],
    ["Enable automatic sync", "sync.auto", true],
    ["Anonymous diagnostics", "privacy.diagnostics", false],
  ] as const)("the inert %s ignores clicks and keys and says Coming soon", async (label, key, shown) => {
    await ready();
    const toggle = screen.getByRole("switch", { name: label });
    expect(toggle).toHaveAttribute("aria-disabled", "true");
    expect(toggle).toHaveAttribute("tabindex", "-1");
    expect(toggle.previousElementSibling).toHaveTextContent("Coming soon");
    await userEvent.click(toggle);
    fireEvent.keyDown(toggle, { key: "Enter" });
    expect(toggle).toHaveAttribute("aria-checked", String(shown));
    expect(stored(key)).toBeUndefined();
  });
});

describe("segmented controls", () => {
  // group's row title, option label, setting, stored value
  const CHOICES: [string, string, string, string][] = [
    ["Warn when balance is low", "5,000", "token.lowBalanceThreshold", "5000"],
    ["Sync frequency", "Every 5 minutes", "sync.freq", "5min"],
    ["Notification channel", "Both", "notify.channel", "both"],
    ["Theme", "Light", "theme", "light"],
    ["Interface font size", "Large", "ui.fontSize", "lg"],
    ["Display language", "Tiếng Việt", "lang", "vi"],
  ];

  it.each(CHOICES)("%s: choosing %s stores %s = %s", async (_row, option, key, value) => {
    await ready();
    const radio = screen.getByRole("radio", { name: option });
    await userEvent.click(radio);
    expect(radio).toHaveAttribute("aria-checked", "true");
    await waitFor(() => expect(stored(key)).toBe(value));
    await waitFor(() => expect(activityLabels()[0]).toBe(`Changed "${key}" → ${option}`));
  });

  it("choosing the current option again writes and logs again", async () => {
    await ready();
    const dark = screen.getByRole("radio", { name: "Dark" });
    expect(dark).toHaveAttribute("aria-checked", "true");
    await userEvent.click(dark);
    await userEvent.click(dark);
    await waitFor(() => expect(activityLabels()).toEqual(['Changed "theme" → Dark', 'Changed "theme" → Dark']));
  });

  it("switching the language shows the page in Vietnamese", async () => {
    await ready();
    await userEvent.click(screen.getByRole("radio", { name: "Tiếng Việt" }));
    expect(await screen.findByText("Đặt lại cấu hình ứng dụng")).toBeInTheDocument();
    expect(screen.getByRole("region", { name: "Sao lưu & khôi phục" })).toBeInTheDocument();
  });
});

describe("clear cache", () => {
  it("is disabled with nothing to clear, counts entries, and clears after confirming", async () => {
    await ready();
    const card = screen.getByRole("region", { name: "Clear cache" });
    expect(within(card).getByRole("button", { name: "Nothing to clear" })).toBeDisabled();

    await userEvent.click(screen.getByRole("switch", { name: "Do not disturb" }));
    await userEvent.click(screen.getByRole("switch", { name: "Do not disturb" }));
    const button = await within(card).findByRole("button", { name: /^Clear now \(2 items · ~\d+ B\)$/ });
    const size = button.textContent!.match(/~\d+ B/)![0];
    await userEvent.click(button);
    const dialog = screen.getByRole("dialog", { name: "Clear cache?" });
    expect(dialog).toHaveTextContent(`This will delete 2 activity-log items (${size}). It won't affect your files, profile, or work data.`);

    await userEvent.click(within(dialog).getByRole("button", { name: "Clear now" }));
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
    expect(await within(card).findByText(`Cleared 2 items · ${size}`)).toBeInTheDocument();
    expect(activityLabels()).toEqual([]);
    await within(card).findByRole("button", { name: "Nothing to clear" });
  });

  it("a confirmation closes on Escape and on a click outside, not on a click inside", async () => {
    await ready();
    await userEvent.click(screen.getByRole("button", { name: "Reset…" }));
    const dialog = screen.getByRole("dialog", { name: "Reset configuration?" });
    await userEvent.click(within(dialog).getByText(/All settings return to defaults/));
    expect(dialog).toBeInTheDocument();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();

    await userEvent.click(screen.getByRole("button", { name: "Reset…" }));
    await act(async () => {
      fireEvent.mouseDown(screen.getByRole("dialog").parentElement!);
    });
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
  });
});
