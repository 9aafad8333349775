// AI Notes: the list rules, and the AI box against the stand-in broker.
import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { renderWithProviders, sleep, store, stored, useStandInBroker } from "../shared/testing";
import { noteSnippet, relativeTime, visibleNotes, type Note } from "./notes";
import { NotesView } from "./NotesView";

const broker = useStandInBroker();
const user = userEvent.setup();
const notes = () => stored<Note[]>("notes.items") ?? [];

describe("list rules", () => {
  it("cuts the snippet after 96 characters and joins white space", () => {
    expect(noteSnippet("x".repeat(96))).toBe("x".repeat(96));
    expect(noteSnippet("x".repeat(97))).toBe(`${"x".repeat(96)}…`);
    expect(noteSnippet(" a \n\n b ")).toBe("a b");
    expect(noteSnippet(" \n ")).toBeNull();
  });

  const now = Date.UTC(2025, 8, 20, 12);
  const words = { justNow: "just now", mAgo: "m ago", hAgo: "h ago", dAgo: "d ago" };
  it.each([
    [59_000, "just now"],
    [-5_000, "just now"],
    [60_000, "1m ago"],
    [3 * 3_600_000, "3h ago"],
    [6 * 86_400_000 + 23 * 3_600_000, "6d ago"],
    [7 * 86_400_000, "Sep 13"],
  ])("%i ms ago reads %j", (ago, text) => {
    expect(relativeTime(now - ago, words, "en", now)).toBe(text);
  });

  it("finds a note by a word of its body, newest first", () => {
    const list: Note[] = [
      { id: "a", title: "Groceries", body: "milk and eggs", updatedAt: 1 },
      { id: "b", title: "Trip", body: "book the ferry", updatedAt: 2 },
      { id: "c", title: "Eggs benedict", body: "", updatedAt: 3 },
    ];
    expect(visibleNotes(list, "  EGGS ").map((n) => n.id)).toEqual(["c", "a"]);
  });
});

describe("the notes view", () => {
  it("stores the seeds on first use, summarizes the newest note and keeps the answer on the note", async () => {
    await broker.signIn();
    renderWithProviders(<NotesView />);
    expect(await screen.findByDisplayValue("Welcome to AI Notes")).toBeInTheDocument();
    expect(notes().map((n) => n.id)).toEqual(["note_seed_welcome", "note_seed_meeting", "note_seed_ideas"]);

    await user.click(screen.getByRole("button", { name: "Summarize with AI" }));
    await screen.findByText("Stand-in answer (en): Summarize this note in 3 concise bullet points.");
    expect(screen.getByText("AI summary")).toBeInTheDocument();
    expect(screen.getByText(/^Generated on cloud · ~/)).toBeInTheDocument();
    const [request] = await broker.inferences();
    expect(request.body.messages[0]).toEqual({ role: "system", content: "You are a note assistant. Answer in English, concise." });
    expect(request.body.messages[1].content).toMatch(/^Context:\nThis notebook is local-first/);
    expect(request.body.language).toBe("en");
    await waitFor(() =>
      expect(notes()[0]).toMatchObject({ summaryKind: "summary", updatedAt: 1756800000000, summary: expect.stringContaining("Stand-in") }),
    );
  });

  it("shows a stored answer again without a cost line, and an AI failure without storing it", async () => {
    await broker.signIn();
    await broker.rule({ path: "/inference", status: 402 });
    store("notes.items", [
      { id: "n1", title: "Kept", body: "Call Lan", updatedAt: 2, summary: "- call Lan", summaryKind: "actions" },
      { id: "n2", title: "Other", body: "Text", updatedAt: 1 },
    ]);
    renderWithProviders(<NotesView />);
    expect(await screen.findByText("- call Lan")).toBeInTheDocument();
    expect(screen.getByText("AI action items")).toBeInTheDocument();
    expect(screen.queryByText(/Generated on cloud/)).toBeNull();

    await user.click(screen.getByRole("button", { name: "Summarize with AI" }));
    await screen.findByText("Out of tokens — buy tokens or claim your daily grant.");
    expect(notes()[0].summary).toBe("- call Lan");
  });

  it("switching notes during a run leaves both notes as they were", async () => {
    await broker.signIn();
    await broker.rule({ path: "/inference", hang: true, times: 1 });
    store("notes.items", [
      { id: "n1", title: "First", body: "Alpha", updatedAt: 2 },
      { id: "n2", title: "Second", body: "Beta", updatedAt: 1 },
    ]);
    renderWithProviders(<NotesView />);
    await user.click(await screen.findByRole("button", { name: "Action items" }));
    await screen.findByText("Working…");
    await user.click(screen.getByText("Second"));
    await user.click(screen.getByText("First"));
    await sleep(50);
    expect(screen.queryByText("AI action items")).toBeNull();
    expect(notes().every((n) => n.summary === undefined)).toBe(true);
  });

  it("creates a note titled in Vietnamese, deletes through the dialog and drops malformed notes", async () => {
    store("setting.lang", "vi");
    store("notes.items", [{ id: "n1", title: "Giữ lại", body: "", updatedAt: 1 }, "rác", { title: "no id" }]);
    renderWithProviders(<NotesView />);
    await screen.findByDisplayValue("Giữ lại");
    await waitFor(() => expect(notes()).toHaveLength(1));

    await user.click(screen.getByRole("button", { name: "Ghi chú mới" }));
    await waitFor(() => expect(notes()[0].title).toBe("Ghi chú chưa đặt tên"));
    expect(screen.getByDisplayValue("Ghi chú chưa đặt tên")).toBeInTheDocument();

    const item = screen.getByText("Giữ lại").closest(".nt-item") as HTMLElement;
    await user.click(within(item).getByRole("button", { name: "Xóa ghi chú" }));
    const dialog = screen.getByRole("dialog");
    expect(dialog).toHaveTextContent("Xóa Giữ lại khỏi ghi chú trên máy.");
    await user.click(within(dialog).getByRole("button", { name: "Xóa" }));
    await waitFor(() => expect(notes().map((n) => n.title)).toEqual(["Ghi chú chưa đặt tên"]));
  });
});
