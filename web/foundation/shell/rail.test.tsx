import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { ReactElement } from "react";
import { MODULES } from "../../modules";
import { I18nProvider } from "../i18n";
import { setSetting } from "../storage";
import { profileInitials } from "./profile";
import { Rail } from "./Rail";

const renderInApp = (ui: ReactElement) => render(<I18nProvider>{ui}</I18nProvider>);
const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));
const store = (name: string, value: unknown) =>
  localStorage.setItem(`korvane:setting.${name}`, JSON.stringify(value));

/** The rail's items above and below the divider, by tooltip. */
function railItems(): { dock: (string | null)[]; foot: (string | null)[] } {
  const rail = screen.getByRole("navigation");
  const children = Array.from(rail.children);
  const divider = children.findIndex((el) => el.classList.contains("raildiv"));
  const titles = (els: Element[]) => els.filter((el) => el.classList.contains("rnav")).map((el) => el.getAttribute("title"));
  return { dock: titles(children.slice(0, divider)), foot: titles(children.slice(divider + 1)) };
}

describe("Rail", () => {
  beforeEach(() => localStorage.clear());

  it.each([
    ["nothing stored", undefined, ["Files", "AI Chat"]],
    ["an empty map", {}, ["Files", "AI Chat"]],
    ["CRM enabled besides the defaults", { files: true, chat: true, crm: true }, ["Files", "AI Chat", "CRM"]],
    // A map written elsewhere (a restored backup) is laid over the defaults, as All apps does.
    ["CRM alone", { crm: true }, ["Files", "AI Chat", "CRM"]],
    ["Files disabled", { files: false, email: true }, ["AI Chat", "Email"]],
    ["hidden modules enabled", { notes: true, translation: true, translate: true, "buy-token": true }, ["Files", "AI Chat"]],
    ["not a map", ["crm"], ["Files", "AI Chat"]],
  ])("with %s shows the enabled dock apps, then the foot modules", async (_, stored, dock) => {
    if (stored !== undefined) store("apps.enabled", stored);
    renderInApp(<Rail modules={MODULES} active="files" onSelect={() => {}} />);
    await settle();
    expect(railItems()).toEqual({ dock, foot: ["All apps", "Settings", "Refer & earn"] });
  });

  it("follows a change of apps.enabled at once", async () => {
    renderInApp(<Rail modules={MODULES} active="files" onSelect={() => {}} />);
    await settle();
    await act(() => setSetting("apps.enabled", { files: true, chat: false, accounting: true }));
    await settle();
    expect(railItems().dock).toEqual(["Files", "Accounting"]);
  });

  it("marks the active module, selects on click and opens Settings from the avatar row", async () => {
    store("profile", { name: "Mai Thi Lan", email: "lan@example.com" });
    const onSelect = vi.fn();
    renderInApp(<Rail modules={MODULES} active="settings" onSelect={onSelect} />);
    await settle();
    expect(screen.getByTitle("Settings")).toHaveClass("rnav on");
    fireEvent.click(screen.getByTitle("AI Chat"));
    const avatar = screen.getByTitle("Mai Thi Lan · lan@example.com — Open Settings");
    expect(avatar).toHaveClass("avrow on");
    expect(within(avatar).getByText("ML")).toBeInTheDocument();
    fireEvent.keyDown(avatar, { key: "Enter" });
    fireEvent.keyDown(avatar, { key: " " });
    expect(onSelect.mock.calls).toEqual([["chat"], ["settings"], ["settings"]]);
  });

  it("expands with labels and remembers it", async () => {
    renderInApp(<Rail modules={MODULES} active="files" onSelect={() => {}} />);
    await settle();
    expect(screen.queryByText("Collapse")).toBeNull();
    fireEvent.click(screen.getByTitle("Expand menu"));
    expect(screen.getByRole("navigation")).toHaveClass("rail expanded");
    expect(screen.getByText("Collapse")).toBeInTheDocument();
    expect(screen.getByText("Refer & earn")).toHaveClass("rlbl");
    expect(screen.getByText("Profile")).toBeInTheDocument();
    await settle();
    expect(localStorage.getItem("korvane:setting.ui.railExpanded")).toBe("true");
  });
});

describe("profileInitials", () => {
  it.each([
    ["Nguyen Van An", "NA"],
    ["  lan  ", "LA"],
    ["Mai\t Thi\n Lan", "ML"],
    ["", "VL"],
    ["   ", "VL"],
  ])("%j gives %s", (name, initials) => {
    expect(profileInitials(name)).toBe(initials);
  });
});
