import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { CrmContact } from "./records";
import { SAMPLE_CONTACTS } from "./sampleData";
import { openView, shownNames, sleep, store, stored } from "./testing";

// Whole-view tests click through real controls; give them room on a busy machine.
vi.setConfig({ testTimeout: 20_000 });

const user = userEvent.setup();
const chip = (label: string) => screen.getByRole("button", { name: new RegExp(`^${label} \\d+$`) });
const count = () => screen.getByTitle("Contacts matching filter / total").textContent;

const SAMPLE_TWO = SAMPLE_CONTACTS.slice(0, 2);

beforeEach(() => localStorage.clear());

describe("filters", () => {
  it("counts chips over all contacts; stage chips widen, tag chips narrow", async () => {
    await openView();
    expect(["All", "New lead", "Negotiating", "Won", "High priority", "Retail"].map((label) => chip(label).textContent)).toEqual([
      "All 9",
      "New lead 3",
      "Negotiating 3",
      "Won 2",
      "High priority 3",
      "Retail 3",
    ]);
    await user.click(chip("New lead"));
    await user.click(chip("Won"));
    expect(count()).toBe("5/9");
    expect(chip("All")).toHaveAttribute("aria-pressed", "false");
    await user.click(chip("High priority"));
    expect(shownNames()).toEqual(["Huỳnh Thị Yến"]);
    expect(count()).toBe("1/9");

    for (const label of ["New lead", "Won", "High priority"]) await user.click(chip(label));
    expect(chip("All")).toHaveAttribute("aria-pressed", "true");
    expect(count()).toBe("9/9");
    await waitFor(() => expect(stored("setting.crm.viewPrefs")).toMatchObject({ activeFilters: ["all"] }));
  });

  it("searches name, company, phone and e-mail without accents, but keeps đ apart", async () => {
    await openView();
    const search = screen.getByPlaceholderText("Search name, company…");
    const cases: [string, string[]][] = [
      ["nguyen minh", ["Nguyễn Minh Khoa"]],
      ["HOA SEN", ["Võ Ngọc Lan"]],
      ["0938 772", ["Lê Quốc Bảo"]],
      ["@bienxanh", ["Đặng Văn Tùng"]],
      ["dang van", []],
      ["đang van", ["Đặng Văn Tùng"]],
      ["Hanoi", []],
      ["Director", []],
    ];
    for (const [text, names] of cases) {
      await user.clear(search);
      await user.type(search, text);
      expect(shownNames(), text).toEqual(names);
    }
    expect(screen.getByText("No matching contacts.")).toBeInTheDocument();
  });

  it("offers each source once, sorted, and combines it with the e-mail filter", async () => {
    const noMail: CrmContact = { id: "c_1", init: "AN", grad: "", name: "An", co: "", source: "Referral", deal: "new", tags: [], createdAt: "09/2026", timeline: [], email: "  " };
    store("crm.contacts", [noMail, { ...noMail, id: "c_2", name: "Bảo", source: "Referral", email: "bao@x.vn" }, { ...noMail, id: "c_3", name: "Chi", source: "Zalo" }]);
    await openView();
    const source = screen.getByRole("combobox", { name: "Source" });
    expect(within(source).getAllByRole("option").map((o) => o.textContent)).toEqual(["All sources", "Referral", "Zalo"]);
    await user.selectOptions(source, "Referral");
    expect(shownNames()).toEqual(["An", "Bảo"]);
    await user.click(screen.getByRole("button", { name: "No email" }));
    expect(shownNames()).toEqual(["An"]);
    await user.click(screen.getByRole("button", { name: "Has email" }));
    expect(shownNames()).toEqual(["Bảo"]);
  });
});

describe("sorting", () => {
  it("sorts by stage keeping stored order within a stage, and by name", async () => {
    await openView();
    const sort = screen.getByRole("combobox", { name: "Sort" });
    await user.selectOptions(sort, "stage");
    expect(shownNames()).toEqual([
      "Trần Thu Hà",
      "Võ Ngọc Lan",
      "Huỳnh Thị Yến",
      "Nguyễn Minh Khoa",
      "Phạm Đức Long",
      "Hoàng Mai Phương",
      "Lê Quốc Bảo",
      "Đặng Văn Tùng",
      "Bùi Thanh Sơn",
    ]);
    await user.selectOptions(sort, "name");
    const names = shownNames() as string[];
    expect(names).toEqual([...names].sort(new Intl.Collator("en").compare));
    expect(names[0]).toBe("Bùi Thanh Sơn");
  });

  it("opens with stored preferences, ignoring invalid fields", async () => {
    store("setting.crm.viewPrefs", { viewMode: "grid", sortBy: "name", activeFilters: [7], emailFilter: "maybe" });
    await openView();
    await waitFor(() => expect(screen.getByRole("combobox", { name: "Sort" })).toHaveValue("name"));
    expect(screen.getByRole("button", { name: "List" })).toHaveAttribute("aria-pressed", "true");
    expect(chip("All")).toHaveAttribute("aria-pressed", "true");
    expect(screen.getByRole("button", { name: "Any email" })).toHaveAttribute("aria-pressed", "true");
  });
});

describe("board", () => {
  function drag(card: Element, column: Element) {
    const data = new Map<string, string>();
    const dataTransfer = { setData: (k: string, v: string) => data.set(k, v), getData: (k: string) => data.get(k) ?? "", effectAllowed: "", dropEffect: "" };
    fireEvent.dragStart(card, { dataTransfer });
    fireEvent.dragOver(column, { dataTransfer });
    expect(column).toHaveClass("target");
    fireEvent.drop(column, { dataTransfer });
    fireEvent.dragEnd(card, { dataTransfer });
  }
  const column = (stage: string) => document.querySelector(`.crm-col[data-stage="${stage}"]`)!;
  const card = (name: string) => screen.getByText(name).closest(".crm-row")!;

  it("moves a dropped card to the column's stage, and a drop on its own column changes nothing", async () => {
    await openView();
    await user.click(screen.getByRole("button", { name: "Board" }));
    expect(column("won").querySelector(".crm-colcount")).toHaveTextContent("2");

    drag(card("Trần Thu Hà"), column("won"));
    await waitFor(() => expect(column("won")).toContainElement(card("Trần Thu Hà") as HTMLElement));
    expect(column("won")).not.toHaveClass("target");
    expect(chip("Won").textContent).toBe("Won 3");
    expect(document.querySelector(".crm-pipecard.won .crm-pipen")).toHaveTextContent("3");
    expect(stored<CrmContact[]>("crm.contacts")!.find((c) => c.name === "Trần Thu Hà")!.deal).toBe("won");

    const before = localStorage.getItem("korvane:crm.contacts");
    drag(card("Trần Thu Hà"), column("won"));
    expect(localStorage.getItem("korvane:crm.contacts")).toBe(before);
  });

  it("shows the drop hint in an empty column and clears the mark when the pointer leaves", async () => {
    store("crm.contacts", [{ id: "c_1", init: "AN", grad: "", name: "An", co: "", source: "Referral", deal: "lost", tags: [], createdAt: "09/2026", timeline: [] }]);
    store("setting.crm.viewPrefs", { viewMode: "board" });
    await openView();
    expect(screen.getAllByText("Drop a card here")).toHaveLength(3);
    fireEvent.dragOver(column("new"), { dataTransfer: { dropEffect: "" } });
    expect(column("new")).toHaveClass("target");
    fireEvent.dragLeave(column("new"), { relatedTarget: document.body });
    expect(column("new")).not.toHaveClass("target");
  });
});

describe("drafts", () => {
  it("keeps an interaction typed for one contact, and drops keys typed just before switching", async () => {
    await openView();
    const composer = () => screen.getByRole("textbox", { name: "Log interaction" });
    await user.type(composer(), "Asked for a demo");
    await act(() => sleep(500));
    await user.type(composer(), " — later");
    await user.click(screen.getByText("Trần Thu Hà"));
    await waitFor(() => expect(composer()).toHaveValue(""));
    await user.click(screen.getByText("Nguyễn Minh Khoa"));
    await waitFor(() => expect(composer()).toHaveValue("Asked for a demo"));
    expect(stored("setting.crm.draft.interaction.c_seed_mk")).toBe("Asked for a demo");
    expect(stored("setting.crm.draft.interaction.c_seed_th")).toBeNull();
  });
});

describe("contacts", () => {
  const dialog = () => within(screen.getByRole("dialog"));

  it("restores an unsaved add form, never shows it when editing, and clears it on saving", async () => {
    await openView();
    await user.click(screen.getByRole("button", { name: "Add contact" }));
    await user.type(dialog().getByPlaceholderText("e.g. Nguyễn Văn An"), "Half typed");
    await user.type(dialog().getByPlaceholderText("e.g. Linh"), "Linh");
    await act(() => sleep(500));
    await user.click(dialog().getByRole("button", { name: "Cancel" }));

    await user.click(screen.getByRole("button", { name: "Edit" }));
    expect(dialog().getByPlaceholderText("e.g. Nguyễn Văn An")).toHaveValue("Nguyễn Minh Khoa");
    expect(dialog().getByPlaceholderText("e.g. High priority, Retail")).toHaveValue("High priority, Retail, Q4 budget, 2 branches");
    expect(dialog().getByRole("button", { name: "Negotiating" })).toHaveAttribute("aria-pressed", "true");
    await user.click(dialog().getByRole("button", { name: "Close" }));

    await user.click(screen.getByRole("button", { name: "Add contact" }));
    await waitFor(() => expect(dialog().getByPlaceholderText("e.g. Nguyễn Văn An")).toHaveValue("Half typed"));
    expect(dialog().getByPlaceholderText("e.g. Linh")).toHaveValue("Linh");
    await user.click(dialog().getByRole("button", { name: "Won" }));
    await user.click(dialog().getByRole("button", { name: "Save contact" }));

    expect(screen.getByRole("heading", { level: 2 })).toHaveTextContent("Half typed");
    expect(shownNames()[0]).toBe("Half typed");
    const [added] = stored<CrmContact[]>("crm.contacts")!;
    expect(added).toMatchObject({ name: "Half typed", assignee: "Linh", deal: "won", init: "HT", source: "Website / Landing", tags: [], timeline: [] });
    expect(added.id).toMatch(/^c_/);
    expect(stored("setting.crm.draft.contactForm")).toMatchObject({ name: "", stage: "New lead" });
  });

  it("keeps the avatar when the name is edited", async () => {
    await openView();
    await user.click(screen.getByRole("button", { name: "Edit" }));
    const name = dialog().getByPlaceholderText("e.g. Nguyễn Văn An");
    await user.clear(name);
    expect(dialog().getByRole("button", { name: "Save changes" })).toBeDisabled();
    await user.type(name, "Zed Quill");
    await user.click(dialog().getByRole("button", { name: "Save changes" }));
    const [first] = stored<CrmContact[]>("crm.contacts")!;
    expect(first).toMatchObject({ name: "Zed Quill", init: "MK", grad: "linear-gradient(135deg,#14a5e9,#21c06a)" });
    expect(first.timeline).toHaveLength(4);
  });

  it("clears exactly the sample rows, keeping what the user added to a sample contact", async () => {
    await openView();
    await user.click(screen.getByRole("button", { name: "Add task" }));
    await user.type(screen.getByPlaceholderText("Task description…"), "My own follow-up{Enter}");
    await user.click(screen.getByRole("button", { name: "Add contact" }));
    await user.type(dialog().getByPlaceholderText("e.g. Nguyễn Văn An"), "Mine");
    await user.click(dialog().getByRole("button", { name: "Save contact" }));

    await user.click(screen.getByRole("button", { name: "Clear sample data" }));
    expect(shownNames()).toEqual(["Mine"]);
    expect(stored<{ name: string }[]>("crm.tasks")!.map((t) => t.name)).toEqual(["My own follow-up"]);
    expect(screen.queryByRole("button", { name: "Clear sample data" })).toBeNull();
  });

  it("selects the first contact after a delete, and shows the empty text after the last", async () => {
    store("crm.contacts", SAMPLE_TWO);
    await openView();
    await user.click(screen.getByText("Trần Thu Hà"));
    await user.click(screen.getByRole("button", { name: "Delete" }));
    expect(dialog().getByText("Trần Thu Hà")).toBeInTheDocument();
    await user.click(dialog().getByRole("button", { name: "Delete" }));
    expect(screen.getByRole("heading", { level: 2 })).toHaveTextContent("Nguyễn Minh Khoa");
    await user.click(screen.getByRole("button", { name: "Delete" }));
    await user.click(dialog().getByRole("button", { name: "Delete" }));
    expect(screen.getByText("No contacts yet. Click “Add contact” to get started.")).toBeInTheDocument();
    expect(stored("crm.contacts")).toEqual([]);
  });
});

describe("tags and import", () => {
  it("adds a tag once, and a blank or repeated one changes nothing", async () => {
    store("crm.contacts", SAMPLE_TWO);
    await openView();
    for (const text of ["Retail{Enter}", "   {Enter}", "VIP{Enter}", "Late{Escape}"]) {
      await user.click(screen.getByRole("button", { name: "Add tag" }));
      await user.type(screen.getByPlaceholderText("Tag name…"), text);
    }
    expect(stored<CrmContact[]>("crm.contacts")![0].tags).toEqual(["High priority", "Retail", "Q4 budget", "2 branches", "VIP"]);
    await user.click(screen.getByRole("button", { name: "× Retail" }));
    expect(stored<CrmContact[]>("crm.contacts")![0].tags).toEqual(["High priority", "Q4 budget", "2 branches", "VIP"]);
  });

  it("puts imported contacts first in file order, selects the first and closes a clean import", async () => {
    await openView();
    await user.click(screen.getByRole("button", { name: "Import contacts from CSV" }));
    const csv = "Full name,Stage\nAn,Won\nBình,nego\nChi,\n";
    fireEvent.change(screen.getByTestId("crm-import-file"), { target: { files: [new File([csv], "c.csv", { type: "text/csv" })] } });
    expect(await within(screen.getByRole("dialog")).findByRole("status")).toHaveTextContent("Imported 3 contacts.");
    expect(shownNames().slice(0, 4)).toEqual(["An", "Bình", "Chi", "Nguyễn Minh Khoa"]);
    expect(count()).toBe("12/12");
    expect(screen.getByRole("heading", { level: 2 })).toHaveTextContent("An");
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull(), { timeout: 2000 });
  });
});
