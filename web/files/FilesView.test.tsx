// The view on a desktop whose host answers from an in-memory disk.
import { fireEvent, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { removeFakeHost } from "../foundation/host/fakeHost";
import { FakeDisk, HOME, renderFilesView, settle } from "./testing";

// Each test loads the view afresh, which takes seconds on a busy machine.
vi.setConfig({ testTimeout: 30_000 });

afterEach(() => removeFakeHost());

const W = `${HOME}/Work`;
const row = (name: string) => screen.getByText(name, { selector: ".fnametext" }).closest(".frow") as HTMLElement;
const rowNames = () => [...document.querySelectorAll(".frow .fnametext")].map((e) => e.textContent);
const toast = () => document.querySelector(".fstoast");
const click = async (el: Element) => {
  fireEvent.click(el);
  await settle();
};

function workDisk() {
  return new FakeDisk({
    [`${W}/Old`]: null,
    [`${W}/a.txt`]: "hello",
    [`${W}/b.pdf`]: 2048,
    [`${W}/c.png`]: 10,
    [`${W}/.secret`]: "x",
    [`${W}/Old/a.txt`]: "other",
  });
}

describe("opening", () => {
  it("a fresh start shows the first run; Use Home folder makes home the root and writes both keys", async () => {
    const desk = await renderFilesView(new FakeDisk({ [`${HOME}/doc.txt`]: "x" }));
    expect(screen.getByText("Choose your workspace folder")).toBeInTheDocument();
    await click(screen.getByText("Use Home folder"));
    expect(desk.setting("files.root")).toBe(HOME);
    expect(desk.setting("storage.root")).toBe(HOME);
    expect(rowNames()).toEqual(["doc.txt"]);
  });

  it("falls back to the shared root and writes nothing", async () => {
    const desk = await renderFilesView(workDisk(), { "files.root": "", "storage.root": W });
    expect(rowNames()).toEqual(["Old", "a.txt", "b.pdf", "c.png"]);
    expect(desk.setting("files.root")).toBe("");
    expect(screen.getByText("4 items · 1 folders · 3 files")).toBeInTheDocument();
  });

  it("ignores stored values of the wrong shape without failing", async () => {
    const desk = await renderFilesView(workDisk(), {
      "files.root": W,
      "files.treeW": 900,
      "files.aiW": "wide",
      "files.view": "tiles",
      "files.sort": 9,
      "files.hidden": "nope",
      "files.hidden.show": "yes",
      "files.threads": { [`${W}/a.txt`]: [{ id: "x" }, 42, { id: 3, role: "u", text: "kept question" }], "/b": 7 },
      "files.ai.draft": 12,
    });
    expect((document.querySelector(".tree") as HTMLElement).style.width).toBe("460px");
    expect((document.querySelector(".ai") as HTMLElement).style.width).toBe("318px");
    expect(document.querySelector(".flist.grid")).toBeNull();
    expect(screen.getByPlaceholderText("Ask about the selected file…")).toHaveValue("");
    await click(row("a.txt"));
    expect(screen.getByText("kept question")).toBeInTheDocument();
    fireEvent.doubleClick(document.querySelector(".tree-resizer")!);
    await settle();
    expect(desk.setting("files.treeW")).toBe(210);
  });
});

describe("listing", () => {
  it("hiding a selected, previewed file closes its preview and counts it on Show hidden", async () => {
    const desk = await renderFilesView(workDisk(), { "files.root": W });
    await click(row("a.txt"));
    expect(document.querySelector(".fprev")).not.toBeNull();
    fireEvent.contextMenu(row("a.txt"), { clientX: 10, clientY: 10 });
    await click(screen.getByText("Hide from view"));
    expect(rowNames()).not.toContain("a.txt");
    expect(document.querySelector(".fprev")).toBeNull();
    expect(desk.setting("files.hidden")).toEqual([`${W}/a.txt`]);
    const toggle = screen.getByTitle("Show hidden items");
    expect(toggle).toHaveTextContent("1");
    await click(toggle);
    expect(row("a.txt")).toHaveClass("hiddenrow");
    expect(desk.setting("files.hidden.show")).toBe(true);
  });

  it("the header check box selects exactly the shown entries", async () => {
    await renderFilesView(workDisk(), { "files.root": W });
    await click(screen.getByText("PDF", { selector: ".fchip" }));
    await click(screen.getByTitle("Select all 1 items shown"));
    expect(document.querySelector(".bulk")).toHaveTextContent("1 items selected");
    expect(screen.getByText("Images").closest(".fchip")).toHaveTextContent("1");
  });

  it("a right-click near the window's right edge keeps the menu inside", async () => {
    await renderFilesView(workDisk(), { "files.root": W });
    fireEvent.contextMenu(row("b.pdf"), { clientX: window.innerWidth - 50, clientY: 20 });
    await settle();
    expect((document.querySelector(".ctxmenu") as HTMLElement).style.left).toBe(`${window.innerWidth - 208}px`);
  });
});

describe("file operations", () => {
  it("creates a folder from a trimmed name, and keeps the dialog on a refusal", async () => {
    await renderFilesView(workDisk(), { "files.root": W });
    await click(screen.getByRole("button", { name: "Create a new folder in the current folder" }));
    fireEvent.change(screen.getByPlaceholderText("Folder name…"), { target: { value: "  Q3  " } });
    await click(screen.getByText("Create"));
    expect(toast()).toHaveTextContent("Folder “Q3” created.");
    expect(rowNames()).toContain("Q3");

    await click(screen.getByRole("button", { name: "Create a new folder in the current folder" }));
    const input = screen.getByPlaceholderText("Folder name…");
    fireEvent.change(input, { target: { value: "Old" } });
    fireEvent.keyDown(input, { key: "Enter" });
    await settle();
    expect(toast()).toHaveClass("err");
    expect(toast()).toHaveTextContent("An item with that name already exists.");
    expect(screen.getByPlaceholderText("Folder name…")).toHaveValue("Old");
  });

  it("a cut pasted into its own folder is refused and stays on the clipboard; a copy pastes twice", async () => {
    const desk = await renderFilesView(workDisk(), { "files.root": W });
    fireEvent.contextMenu(row("a.txt"), { clientX: 5, clientY: 5 });
    await click(screen.getByText("Cut"));
    await click(screen.getByRole("button", { name: "Paste" }));
    expect(toast()).toHaveTextContent("The destination already has an item with that name.");
    expect(screen.getByRole("button", { name: "Paste" })).toHaveAttribute("title", "Paste (move) “a.txt” into this folder");

    fireEvent.contextMenu(row("b.pdf"), { clientX: 5, clientY: 5 });
    await click(screen.getByText("Copy"));
    desk.disk.mkdir(`${W}/Q`);
    await click(screen.getByTitle("Reload the list"));
    for (const target of ["Old", "Q"]) {
      await click(screen.getByText(target, { selector: ".fnametext" }));
      await click(screen.getByRole("button", { name: "Paste" }));
      expect(toast()).toHaveTextContent("Copied “b.pdf”.");
      await click(screen.getByRole("button", { name: "Go to parent folder" }));
    }
    expect(desk.disk.nodes.has(`${W}/Old/b.pdf`)).toBe(true);
    expect(desk.disk.nodes.has(`${W}/Q/b.pdf`)).toBe(true);
  });

  it("trashing three selected items confirms, empties the selection and drops their threads", async () => {
    const thread = [{ id: 0, role: "u", text: "q" }];
    const desk = await renderFilesView(workDisk(), {
      "files.root": W,
      "files.threads": { [`${W}/a.txt`]: thread, [`${W}/b.pdf`]: thread, [`${W}/keep.txt`]: thread },
    });
    for (const name of ["a.txt", "b.pdf", "c.png"]) fireEvent.click(within(row(name)).getByRole("checkbox"));
    await settle();
    await click(within(document.querySelector(".bulk") as HTMLElement).getByText("Move to Trash"));
    expect(screen.getByRole("dialog")).toHaveTextContent("3 items will be moved to your system Trash — they can be restored.");
    await click(within(screen.getByRole("dialog")).getByText("Move to Trash"));
    expect(desk.disk.trashed).toEqual([`${W}/a.txt`, `${W}/b.pdf`, `${W}/c.png`]);
    expect(toast()).toHaveTextContent("Moved 3 items to the Trash.");
    expect(document.querySelector(".bulk")).toBeNull();
    await settle(450);
    expect(Object.keys(desk.setting<object>("files.threads")!)).toEqual([`${W}/keep.txt`]);
  });
});

describe("quick look", () => {
  it.each([
    ["c.png", "img.fp-img"],
    ["b.pdf", "iframe.fp-doc"],
  ])("%s shows through the asset URL", async (name, selector) => {
    await renderFilesView(workDisk(), { "files.root": W });
    await click(row(name));
    const el = document.querySelector(selector)!;
    expect(el.getAttribute("src")).toBe(`asset://localhost/${encodeURIComponent(`${W}/${name}`)}`);
    if (name === "b.pdf") expect(el.getAttribute("sandbox")).toBe("allow-scripts allow-same-origin");
  });

  it("reads a text file; an unknown format gets the notice; Escape closes", async () => {
    const disk = workDisk();
    disk.put(`${W}/README`, 5);
    await renderFilesView(disk, { "files.root": W });
    await click(row("a.txt"));
    expect(document.querySelector(".qvtext")).toHaveTextContent("hello");
    await click(row("README"));
    expect(document.querySelector(".fp-none")).toHaveTextContent("Can't preview the .? format directly. Click Open to view it in an app.");
    fireEvent.keyDown(window, { key: "Escape" });
    await settle();
    expect(document.querySelector(".fprev")).toBeNull();
  });
});

describe("duplicates finder", () => {
  it("groups copies by size and name, and trashing one copy moves it to the trash", async () => {
    const disk = workDisk();
    disk.put(`${W}/Old/A.TXT`, "0123456789");
    disk.put(`${W}/a.txt`, "abcdefghij");
    const desk = await renderFilesView(disk, { "files.root": W });
    await click(screen.getByRole("button", { name: "Scan this folder for duplicate files" }));
    await settle(10);
    const card = document.querySelector(".dupcard") as HTMLElement;
    expect(card.querySelector(".dupstat")).toHaveTextContent("1 duplicate group · 10 B wasted space");
    expect(card.querySelector(".dupgh")).toHaveTextContent("A.TXT10 B · 2 copies");
    await click(card.querySelectorAll(".da.danger")[1]);
    await click(within(screen.getAllByRole("dialog")[1]).getByText("Move to Trash"));
    expect(desk.disk.trashed).toEqual([`${W}/a.txt`]);
    expect(card.querySelector(".dupempty")).toHaveTextContent("No duplicates found");
    expect(toast()).toHaveTextContent("Moved “a.txt” to the Trash.");
  });
});

describe("toast", () => {
  it("an older toast's timer does not clear a newer toast", async () => {
    await renderFilesView(workDisk(), { "files.root": W });
    const create = async (name: string) => {
      await click(screen.getByRole("button", { name: "Create a new folder in the current folder" }));
      fireEvent.change(screen.getByPlaceholderText("Folder name…"), { target: { value: name } });
      await click(screen.getByText("Create"));
    };
    await create("X");
    await settle(1500);
    await create("Y");
    await settle(1300);
    expect(toast()).toHaveTextContent("Folder “Y” created.");
    await settle(1400);
    expect(toast()).toBeNull();
  });
});
