// Compose, drafts, replies and account setup in the browser mode (local storage).
import { act, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import * as storage from "../foundation/storage";
import type { ComposeDraft, EmailAccount, EmailMessage } from "./types";
import { openView, readingSubject, rowIds, sleep, store, storeSetting, stored, storedSetting, toastText } from "./testing";

vi.setConfig({ testTimeout: 15_000 });
const user = userEvent.setup();
const messages = () => stored<EmailMessage[]>("email.messages")!;
const accounts = () => stored<EmailAccount[]>("email.accounts")!;
const dialog = () => within(screen.getByRole("dialog"));
const folder = (name: RegExp) => within(document.querySelector(".folds") as HTMLElement).getByRole("button", { name });

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

async function compose(fields: { to?: string; subj?: string; body?: string }) {
  await user.click(screen.getByRole("button", { name: "Compose" }));
  if (fields.to) await user.type(dialog().getByPlaceholderText("Enter recipient email…"), fields.to);
  if (fields.subj) await user.type(dialog().getByPlaceholderText("Message subject"), fields.subj);
  if (fields.body) await user.type(dialog().getByRole("textbox", { name: /Write your message/ }), fields.body);
}

describe("compose and drafts", () => {
  it("saves a draft, reopens it for editing and updates the same record, then sends it", async () => {
    await openView();
    await compose({ body: "First words" });
    await user.click(dialog().getByRole("button", { name: "Save draft" }));
    expect(toastText()).toContain("Saved to Drafts (local)");
    expect(screen.getByRole("heading", { level: 2, name: "Drafts" })).toBeInTheDocument();
    expect(readingSubject()).toBeNull();
    const draft = messages()[0];
    expect(draft).toMatchObject({ folder: "drafts", from: "Draft", addr: "user@mailbox.example", subj: "(no subject)", body: "First words" });
    await act(() => sleep(50));
    expect(storedSetting("email.compose.draft")).toBeNull();

    // A star on the draft survives editing; reopening shows empty To and Subject.
    await user.click(within(document.querySelector(".mrows") as HTMLElement).getByRole("button", { name: "Star" }));
    await user.click(screen.getByText("(no subject)"));
    expect(dialog().getByRole("heading", { name: "Edit draft" })).toBeInTheDocument();
    expect(dialog().getByPlaceholderText("Enter recipient email…")).toHaveValue("");
    expect(dialog().getByPlaceholderText("Message subject")).toHaveValue("");
    await user.type(dialog().getByPlaceholderText("Message subject"), "Plan");
    await user.click(dialog().getByRole("button", { name: "Close" }));
    expect(toastText()).toContain("Draft saved (local)");
    expect(messages().filter((m) => m.folder === "drafts")).toEqual([expect.objectContaining({ id: draft.id, subj: "Plan", starred: true })]);

    await user.click(screen.getByText("Plan", { selector: ".msubj" }));
    await user.type(dialog().getByPlaceholderText("Enter recipient email…"), "an@x.example");
    await user.click(dialog().getByRole("button", { name: "Send" }));
    expect(toastText()).toContain("Saved to Sent (local) — not connected to a mail server");
    expect(messages().some((m) => m.id === draft.id)).toBe(false);
    expect(messages()[0]).toMatchObject({ folder: "sent", from: "Me", addr: "an@x.example", subj: "Plan", body: "First words" });
    expect(screen.getByRole("heading", { level: 2, name: "Sent" })).toBeInTheDocument();
    expect(readingSubject()).toBe("Plan");
  });

  it("refuses to send without recipient or content, and closes an empty window silently", async () => {
    await openView();
    await compose({ subj: "Only a subject" });
    await user.click(dialog().getByRole("button", { name: "Send" }));
    expect(toastText()).toContain("Enter a recipient or content before sending");
    expect(screen.getByRole("dialog")).toBeInTheDocument();
    await user.clear(dialog().getByPlaceholderText("Message subject"));
    await user.click(dialog().getByRole("button", { name: "Close" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(messages().filter((m) => m.folder === "drafts")).toEqual([]);
  });

  it("keeps the open window 500 ms after typing and restores it, still editing the same draft", async () => {
    store("email.messages", [
      { id: "d1", folder: "drafts", from: "Draft", addr: "user@mailbox.example", subj: "S", snip: "x", body: "x", time: "Draft", when: ["Draft", ""], read: true, avatar: "N", attachments: [{ name: "a.pdf", path: "/h/a.pdf" }] },
    ]);
    const first = await openView();
    await user.click(folder(/^Drafts/));
    await user.click(screen.getByText("S", { selector: ".msubj" }));
    await user.click(dialog().getByRole("button", { name: "Remove attachment" }));
    await act(() => sleep(650));
    expect(storedSetting<ComposeDraft>("email.compose.draft")).toEqual({ to: "", subj: "S", body: "x", attachments: [], draftId: "d1" });
    first.unmount();

    await openView();
    expect(screen.getByRole("dialog")).toBeInTheDocument();
    expect(dialog().getByRole("heading", { name: "Edit draft" })).toBeInTheDocument();
    await user.click(dialog().getByRole("button", { name: "Save draft" }));
    expect(messages()).toHaveLength(1);
    expect(messages()[0].attachments).toBeUndefined();
  });

  it("with the store locked keeps the window open and claims nothing", async () => {
    await openView();
    await compose({ to: "b@x.example", body: "Hello" });
    vi.spyOn(storage, "isStoreLocked").mockReturnValue(true);
    await user.click(dialog().getByRole("button", { name: "Send" }));
    await user.click(dialog().getByRole("button", { name: "Save draft" }));
    expect(screen.getByRole("dialog")).toBeInTheDocument();
    expect(toastText()).toBe("");
    expect(messages().every((m) => m.folder === "inbox")).toBe(true);
  });

  it("the browser mode has no file picker", async () => {
    await openView();
    await compose({});
    await user.click(dialog().getByRole("button", { name: "Attach" }));
    expect(toastText()).toContain("Couldn't open the file picker");
  });
});

describe("replies", () => {
  it("shows a saved reply without asking the AI, sends it signed and clears the draft", async () => {
    storeSetting("email.reply.draft.seed-6", "Thursday morning works.");
    storeSetting("email.signature", "— An");
    await openView();
    await user.click(screen.getByText("Confirm the site-acceptance schedule"));
    await user.click(screen.getByRole("button", { name: "Draft a reply" }));
    const box = await screen.findByDisplayValue("Thursday morning works.");
    expect(screen.getByText("Reply → khiem@client.example")).toBeInTheDocument();

    await user.click(screen.getByRole("button", { name: "Confirm receipt" }));
    expect(box).toHaveValue("Hi Khiem, thanks for your message — I've received it and will review it, getting back to you shortly.\n\n— An");
    await user.click(within(document.querySelector(".rf") as HTMLElement).getByRole("button", { name: "Send" }));
    expect(messages()[0]).toMatchObject({ folder: "sent", addr: "khiem@client.example", subj: "Re: Confirm the site-acceptance schedule" });
    expect(storedSetting("email.reply.draft.seed-6")).toBe("");
    expect(rowIds()[0]).toBe(messages()[0].id);
  });

  it("does not carry a reply over to another message", async () => {
    storeSetting("email.reply.draft.seed-1", "For Diep only");
    await openView();
    await user.click(screen.getByRole("button", { name: "Draft a reply" }));
    await screen.findByDisplayValue("For Diep only");
    await user.click(screen.getByText("Weekly meeting minutes & action items"));
    expect(screen.queryByRole("region", { name: "AI-drafted reply" })).toBeNull();
    await act(() => sleep(600));
    expect(storedSetting("email.reply.draft.seed-5")).toBeNull();
  });
});

describe("account setup", () => {
  const openMenu = () => user.click(screen.getByText("Not connected — mail sync pending", { selector: ".acctstate" }));

  it("checks the fields in order, fills presets and adds an account that becomes active", async () => {
    await openView();
    await openMenu();
    await user.click(screen.getByRole("button", { name: /Add mail account/ }));
    const d = dialog();
    expect(d.getByRole("heading", { name: "Add & set up email account" })).toBeInTheDocument();
    expect(d.getByText("Gmail preset filled the IMAP/SMTP servers — adjust if needed.")).toBeInTheDocument();
    expect(d.getByText(/kept only until this page is closed/)).toBeInTheDocument();
    await user.click(d.getByRole("button", { name: "Add account" }));
    expect(d.getByRole("alert")).toHaveTextContent("Enter a valid email address (name@example.com).");

    await user.type(d.getByPlaceholderText("name@company.example"), "an@shop.example");
    await user.click(d.getByRole("button", { name: "Custom" }));
    expect(d.getByLabelText("IMAP port")).toHaveValue("993");
    await user.clear(d.getByLabelText("IMAP port"));
    await user.type(d.getByLabelText("IMAP port"), "9a9b");
    expect(d.getByLabelText("IMAP port")).toHaveValue("99");
    await user.clear(d.getByLabelText("SMTP port"));
    await user.type(d.getByLabelText("SMTP port"), "70000");
    await user.click(d.getByRole("button", { name: "Add account" }));
    expect(d.getByRole("alert")).toHaveTextContent("Enter valid IMAP and SMTP port numbers (1–65535).");
    await user.click(d.getByRole("button", { name: "Test connection" }));
    expect(d.queryByRole("alert")).toBeNull();
    expect(d.getByText("Connecting to a real mail server isn't wired yet (SMTP/IMAP backend pending).")).toBeInTheDocument();

    await user.clear(d.getByLabelText("SMTP port"));
    await user.type(d.getByLabelText("SMTP port"), "587");
    await user.type(d.getByPlaceholderText("Mailbox / app password"), "s3cret");
    await user.click(d.getByRole("button", { name: "Add account" }));
    expect(toastText()).toContain("Account added — stored locally (not connected yet)");
    const added = accounts()[0];
    expect(added).toMatchObject({ name: "an@shop.example", username: "an@shop.example", provider: "custom", imapHost: "imap.gmail.com", imapPort: 99, smtpPort: 587 });
    expect(added).not.toHaveProperty("password");
    expect(storedSetting("email.activeAccount")).toBe(added.id);
    expect(JSON.stringify({ ...localStorage })).not.toContain("s3cret");

    // Editing without retyping keeps the password; the stored one is shown once read.
    await openMenu();
    await user.click(screen.getAllByRole("button", { name: "Set up / edit account" })[0]);
    await waitFor(() => expect(dialog().getByPlaceholderText("Mailbox / app password")).toHaveValue("s3cret"));
    await user.click(dialog().getByRole("button", { name: "Save changes" }));
    expect(toastText()).toContain("Account updated — stored locally (not connected yet)");
    await openMenu();
    await user.click(screen.getAllByRole("button", { name: "Set up / edit account" })[0]);
    await waitFor(() => expect(dialog().getByPlaceholderText("Mailbox / app password")).toHaveValue("s3cret"));
    await user.click(dialog().getByRole("button", { name: "Close" }));
  });

  it("editing the local account needs both hosts; removing every account leaves none", async () => {
    await openView();
    await openMenu();
    await user.click(screen.getByRole("button", { name: "Set up / edit account" }));
    const d = dialog();
    expect(d.getByRole("button", { name: "Custom" })).toHaveAttribute("aria-pressed", "true");
    await user.click(d.getByRole("button", { name: "Save changes" }));
    expect(d.getByRole("alert")).toHaveTextContent("IMAP and SMTP server hosts are both required.");
    await user.click(screen.getByRole("dialog").parentElement!);
    expect(screen.queryByRole("dialog")).toBeNull();

    await openMenu();
    await user.click(screen.getByRole("button", { name: "Remove account" }));
    expect(screen.getByText("Remove “Local mailbox” (user@mailbox.example)? Its saved password is deleted too.")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Remove" }));
    expect(toastText()).toContain("Account removed (local)");
    expect(accounts()).toEqual([]);
    expect(storedSetting("email.activeAccount")).toBe("");
    expect(screen.getByText("No accounts yet — add one to set your “From” identity.")).toBeInTheDocument();
    expect(screen.getByText("No account", { selector: ".acct b" })).toBeTruthy();

    await user.click(screen.getByRole("button", { name: "Compose" }));
    expect(dialog().getByText("No account — add one first")).toBeInTheDocument();
  });
});
