import { act, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it } from "vitest";
import type { EmailMessage } from "./types";
import { openView, readingSubject, rowIds, sleep, store, storeSetting, stored, storedSetting, toastText } from "./testing";

const user = userEvent.setup();
const messages = () => stored<EmailMessage[]>("email.messages")!;
const folderButton = (name: RegExp) => within(document.querySelector(".folds") as HTMLElement).getByRole("button", { name });
const paneButton = (name: string) => within(document.querySelector("section.read") as HTMLElement).getByRole("button", { name });

beforeEach(() => localStorage.clear());

describe("Email view: reading", () => {
  it("first run: samples, labels and the local account stored; seed-1 shown but unread until clicked", async () => {
    await openView();
    await waitFor(() => expect(messages()).toHaveLength(7));
    expect(stored<{ id: string }[]>("email.labels")!.map((l) => l.id)).toEqual(["lb-work", "lb-money", "lb-pers", "lb-track"]);
    expect(stored<{ id: string }[]>("email.accounts")!.map((a) => a.id)).toEqual(["acct-local"]);
    expect(readingSubject()).toBe("August payables reconciliation & payment schedule");
    expect(screen.getByText("4 unread · 7 messages")).toBeInTheDocument();
    expect(messages()[0].read).toBe(false);

    await user.click(screen.getByText("Quote for Q4 steel & cement shipment"));
    expect(readingSubject()).toBe("Quote for Q4 steel & cement shipment");
    expect(screen.getByText("3 unread · 7 messages")).toBeInTheDocument();
    expect(messages()[1].read).toBe(true);
  });

  it("search hides rows but keeps the shown message; a miss says so", async () => {
    await openView();
    const search = screen.getByRole("searchbox", { name: "Search mail…" });
    await user.type(search, "KINDERGARTEN");
    expect(rowIds()).toEqual(["seed-3"]);
    expect(screen.getByText("1 of 7 messages match")).toBeInTheDocument();
    expect(readingSubject()).toBe("August payables reconciliation & payment schedule");
    await user.clear(search);
    await user.type(search, "zzz");
    expect(screen.getByText("No matching messages found")).toBeInTheDocument();
    expect(readingSubject()).toBe("August payables reconciliation & payment schedule");
  });

  it("archive, spam and block move the selection on; archived unread mail stays unread", async () => {
    await openView();
    await user.click(paneButton("Archive"));
    expect(toastText()).toContain("Message archived (local)");
    expect(readingSubject()).toBe("Quote for Q4 steel & cement shipment");
    await user.click(screen.getByRole("button", { name: "More" }));
    await user.click(screen.getByRole("menuitem", { name: "Block sender" }));
    expect(toastText()).toContain("Blocked khoa@vatlieu-partner.example — its mail is hidden from Inbox");
    expect(readingSubject()).toBe("Notice of end-of-month parents' meeting");
    expect(storedSetting("email.blocked")).toEqual(["khoa@vatlieu-partner.example"]);
    expect(screen.getByText("2 unread · 5 messages")).toBeInTheDocument();

    await user.click(folderButton(/^Archive/));
    await user.click(screen.getByText("August payables reconciliation & payment schedule", { selector: ".msubj" }));
    expect(messages().find((m) => m.id === "seed-1")).toMatchObject({ folder: "archive", read: false });
  });

  it("labels: create, apply, rename and delete; a label view spans folders", async () => {
    await openView();
    await user.click(screen.getByRole("button", { name: "Create label" }));
    await user.keyboard("{Enter}");
    expect(toastText()).toContain("Enter a label name first");
    await user.type(screen.getByPlaceholderText("New label name…"), "  Urgent {Enter}");
    expect(toastText()).toContain("Label “Urgent” created (local)");
    const urgent = stored<{ id: string; text: string; color: string }[]>("email.labels")![0];
    expect(urgent).toMatchObject({ text: "Urgent", color: "var(--coral)" });

    await user.click(screen.getByRole("button", { name: "More" }));
    await user.click(screen.getByRole("menuitem", { name: "Urgent" }));
    expect(messages()[0].lbl).toEqual({ id: urgent.id, text: "Urgent", color: "var(--coral)" });
    await user.click(screen.getByRole("button", { name: "More" }));
    await user.click(screen.getByRole("menuitem", { name: "Report as spam" }));
    expect(messages()[0].folder).toBe("spam");

    await user.click(screen.getByText("Urgent", { selector: ".ltext" }));
    expect(rowIds()).toEqual(["seed-1"]);
    expect(document.querySelector(".fold.on")).toBeNull();

    await user.click(screen.getAllByRole("button", { name: "Rename" })[0]);
    const field = screen.getByPlaceholderText("Label name…");
    await user.clear(field);
    await user.type(field, "Hot{Enter}");
    expect(messages()[0].lbl?.text).toBe("Hot");

    await user.click(screen.getAllByRole("button", { name: "Delete label" })[0]);
    expect(screen.getByText("Delete label “Hot”? Messages carrying it will be unlabeled.")).toBeInTheDocument();
    await user.click(within(document.querySelector(".lblconfirm") as HTMLElement).getByRole("button", { name: "Delete" }));
    expect(messages()[0].lbl).toBeUndefined();
    expect(screen.getByRole("heading", { level: 2, name: "Inbox" })).toBeInTheDocument();
  });

  it("deleting drops the message, its summary and its reply draft", async () => {
    storeSetting("email.summaries", { "seed-1": { text: "Old summary", busy: false, error: false } });
    storeSetting("email.reply.draft.seed-1", "Saved reply");
    await openView();
    await user.click(paneButton("Delete"));

    expect(toastText()).toContain("Message deleted (local)");
    expect(messages().map((m) => m.id)).not.toContain("seed-1");
    await act(() => sleep(600));
    expect(storedSetting("email.summaries")).toEqual({});
    expect(storedSetting("email.reply.draft.seed-1")).toBe("");
  });

  it("clear sample data empties the inbox and shows the empty note", async () => {
    await openView();
    await user.click(screen.getByRole("button", { name: "Clear sample data" }));
    expect(messages()).toEqual([]);
    expect(screen.getByText("No messages in this folder yet")).toBeInTheDocument();
    expect(screen.getByText("Select a message to read")).toBeInTheDocument();
  });

  it("shows a body with markup as text", async () => {
    store("email.messages", [
      { id: "h", folder: "inbox", from: "X", addr: "x@y.z", subj: "Markup", snip: "s", body: "<img src=x onerror=alert(1)><b>bold</b>", time: "1", when: ["a", ""], read: true, avatar: "X" },
    ]);
    await openView();
    expect(document.querySelector(".mailbody")!.textContent).toBe("<img src=x onerror=alert(1)><b>bold</b>");
    expect(document.querySelector(".mailbody img, .mailbody b")).toBeNull();
  });
});
