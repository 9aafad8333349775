import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import { isModuleId } from "../../modules";
import { I18nProvider } from "../i18n";
import { NavProvider, useNav } from "../nav";
import { AllAppsView } from "./AllAppsView";

function ActiveModule() {
  return <output>{useNav().active}</output>;
}

const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));
const storedApps = () => JSON.parse(localStorage.getItem("korvane:setting.apps.enabled") ?? "null");
const active = () => screen.getByRole("status").textContent;

async function openView(stored?: unknown) {
  if (stored !== undefined) localStorage.setItem("korvane:setting.apps.enabled", JSON.stringify(stored));
  render(
    <I18nProvider>
      <NavProvider isModule={isModuleId}>
        <ActiveModule />
        <AllAppsView />
      </NavProvider>
    </I18nProvider>,
  );
  await settle();
}

/** Names of the cards that pass the filters. */
const shownCards = () =>
  Array.from(document.querySelectorAll<HTMLElement>(".appcard:not([hidden]) .nm")).map((el) => el.textContent);
const card = (name: string) => screen.getByText(name, { selector: ".nm" }).closest<HTMLElement>(".appcard")!;
const tab = (name: string) => screen.getByText(name, { selector: ".apptab" }) as HTMLElement;
const search = () => screen.getByPlaceholderText("Search apps by name or function…");

describe("AllAppsView", () => {
  beforeEach(() => localStorage.clear());

  it("starts on Installed with Files and AI Chat, and counts the rest under Discover", async () => {
    await openView();
    expect(tab("Installed")).toHaveAttribute("aria-pressed", "true");
    expect(within(tab("Installed")).getByText("2")).toBeInTheDocument();
    expect(within(tab("Discover")).getByText("6")).toBeInTheDocument();
    expect(shownCards()).toEqual(["Files", "AI Chat"]);
    fireEvent.keyDown(tab("Discover"), { key: " " });
    expect(shownCards()).toEqual(["Accounting", "Marketing Content", "Email", "CRM — Customers", "AI Notes", "Translation"]);
  });

  it("lays a stored map over the defaults", async () => {
    await openView({ crm: true, chat: false });
    expect(shownCards()).toEqual(["Files", "CRM — Customers"]);
  });

  it("enables an app without opening it, and the card leaves Discover", async () => {
    await openView();
    fireEvent.click(tab("Discover"));
    fireEvent.click(card("CRM — Customers"));
    expect(active()).toBe("files");
    fireEvent.click(within(card("CRM — Customers")).getByText("Enable"));
    expect(active()).toBe("files");
    expect(shownCards()).not.toContain("CRM — Customers");
    expect(within(tab("Installed")).getByText("3")).toBeInTheDocument();
    await settle();
    expect(storedApps()).toEqual({ files: true, chat: true, crm: true });
  });

  it("opens an enabled app from its card, Translation included", async () => {
    await openView({ translation: true });
    fireEvent.click(card("Translation"));
    expect(active()).toBe("translate");
    fireEvent.keyDown(card("AI Chat"), { key: "Enter" });
    expect(active()).toBe("chat");
  });

  it("disables an app from its Manage menu; its card then opens nothing", async () => {
    await openView();
    const files = card("Files");
    fireEvent.click(within(files).getByText("Manage"));
    expect(active()).toBe("files");
    fireEvent.click(within(screen.getByRole("menu")).getByText("Disable app"));
    expect(screen.queryByRole("menu")).toBeNull();
    expect(shownCards()).toEqual(["AI Chat"]);
    await settle();
    expect(storedApps()).toEqual({ files: false, chat: true });

    fireEvent.click(tab("Discover"));
    fireEvent.click(card("Files"));
    fireEvent.keyDown(card("Files"), { key: "Enter" });
    expect(card("Files")).toHaveAttribute("aria-disabled", "true");
    expect(active()).toBe("files");
  });

  it("keeps one menu open at a time and closes it on Escape or a press outside", async () => {
    await openView();
    const manage = (name: string) => within(card(name)).getByText("Manage");
    fireEvent.click(manage("Files"));
    fireEvent.click(manage("AI Chat"));
    expect(screen.getAllByRole("menu")).toHaveLength(1);
    expect(within(card("AI Chat")).getByRole("menu")).toBeInTheDocument();
    fireEvent.keyDown(manage("AI Chat"), { key: "Enter" });
    expect(active()).toBe("files");
    fireEvent.keyDown(manage("AI Chat"), { key: "Escape" });
    expect(screen.queryByRole("menu")).toBeNull();
    fireEvent.click(manage("Files"));
    fireEvent.mouseDown(within(card("Files")).getByRole("menu"));
    expect(screen.getByRole("menu")).toBeInTheDocument();
    fireEvent.mouseDown(document.body);
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it.each([
    ["invoice", "discover", "all", ["Accounting"]],
    ["  INVOICE ", "discover", "all", ["Accounting"]],
    ["hóa đơn", "discover", "all", []],
    ["summarize", "discover", "Business", ["Accounting"]],
    ["", "discover", "Creative", ["Marketing Content", "Translation"]],
    ["", "installed", "Business", []],
  ])("filters by %j on %s in the category %s", async (query, tabName, category, names) => {
    await openView();
    if (tabName === "discover") fireEvent.click(tab("Discover"));
    if (category !== "all") fireEvent.click(screen.getByText(category, { selector: ".catchip" }));
    fireEvent.change(search(), { target: { value: query } });
    expect(shownCards()).toEqual(names);
    const empty = screen.queryByText("No matching apps — try another keyword or clear the category filter.");
    expect(empty !== null).toBe(names.length === 0);
  });

  it("focuses the search on '/' unless the user is typing or holds a modifier", async () => {
    await openView();
    const slash = (target: Element, extra = {}) => fireEvent.keyDown(target, { key: "/", ...extra });
    expect(slash(document.body, { ctrlKey: true })).toBe(true);
    expect(search()).not.toHaveFocus();
    expect(slash(document.body)).toBe(false);
    expect(search()).toHaveFocus();
    // In the field itself the key is left to type the character.
    expect(slash(search())).toBe(true);
  });
});
