// AI Chat against the stand-in broker: sending, the stored conversation, failures, stopping,
// regenerating, drafts with attachments, and the keyboard.
import { act, fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { renderWithProviders, sleep, store, stored, useStandInBroker } from "../shared/testing";
import { ChatView } from "./ChatView";
import type { ChatThread } from "./model";

const broker = useStandInBroker();
const user = userEvent.setup();

const composer = () => screen.getByPlaceholderText(/Message the assistant|Nhắn cho trợ lý/) as HTMLTextAreaElement;
const sendButton = () => screen.getByRole("button", { name: /Send message|Stop generating/ });
const conversation = () => within(document.querySelector(".cthread") as HTMLElement);
const threads = () => stored<ChatThread[]>("chat.threads") ?? [];

async function openView() {
  const view = renderWithProviders(<ChatView />);
  await screen.findByText("Your Tessaly assistant");
  return view;
}

async function send(text: string) {
  await user.type(composer(), text);
  await user.keyboard("{Enter}");
}

describe("sending", () => {
  it("asks with the history window, shows the answer and stores the turn with its cost", async () => {
    await broker.signIn();
    await openView();
    await send("First question");
    await conversation().findByText("Stand-in answer (en): First question");
    await send("Second **question**");
    await conversation().findByText("question", { selector: "strong" });

    const [first, second] = await broker.inferences();
    expect(first.body.language).toBe("en");
    expect(first.body.model).toBeUndefined();
    expect(first.body.messages.map((m) => m.role)).toEqual(["system", "user"]);
    expect(second.body.messages.slice(1)).toEqual([
      { role: "user", content: "First question" },
      { role: "assistant", content: "Stand-in answer (en): First question" },
      { role: "user", content: "Second **question**" },
    ]);

    await waitFor(() => expect(threads()[0]?.messages).toHaveLength(4));
    const [thread] = threads();
    expect(thread.title).toBe("First question");
    expect(thread.messages[1]).toMatchObject({ role: "a", modelName: "Standin-1", generating: false, error: false, routerReason: "stand-in" });
    expect(thread.messages[1].role === "a" && thread.messages[1].cost).toMatch(/^Used ~[\d,]+ tokens · cloud · zero-retention$/);
    expect(screen.getAllByText("Cloud · Standin-1")).toHaveLength(2);
    expect(stored("setting.chat.activeId")).toBe(thread.id);
  });

  it.each([
    ["402", { status: 402 }, "Out of tokens — buy tokens or claim your daily grant."],
    ["502", { status: 502 }, "The AI node is unavailable right now — please retry."],
    ["504", { status: 504 }, "The AI node is warming up — please retry in a moment."],
    ["500 with a body", { status: 500, body: "boom" }, "Broker error 500 — boom"],
    ["401", { status: 401 }, "Your session expired — sign in again."],
  ])("stores the broker's %s answer as a failed answer with its text", async (_name, rule, text) => {
    await broker.signIn();
    await broker.rule({ path: "/inference", ...rule });
    await openView();
    await send("Will it fail?");
    await conversation().findByText(text);
    expect(screen.getByRole("button", { name: "Retry" })).toBeEnabled();
    await waitFor(() => expect(threads()[0]?.messages[1]).toMatchObject({ text, error: true, stopped: true, cost: null }));
  });

  it("without a session asks to sign in and says so in the answer", async () => {
    const signIns: Event[] = [];
    const listen = (e: Event) => signIns.push(e);
    window.addEventListener("korvane:signin", listen);
    await openView();
    await send("Hello");
    await conversation().findByText("Sign in to use AI.");
    window.removeEventListener("korvane:signin", listen);
    expect(signIns.length).toBeGreaterThan(0);
    expect(await broker.inferences()).toEqual([]);
  });
});

describe("stopping and cancelling a pending answer", () => {
  async function pendingTurn() {
    await broker.signIn();
    await broker.rule({ path: "/inference", hang: true, times: 1 });
    store("chat.threads", [{ id: "thr_older", title: "Older", messages: [], updatedAt: 1 }]);
    await openView();
    await user.click(screen.getByRole("button", { name: "Start a new conversation" }));
    await send("Slow question");
    await screen.findByRole("button", { name: "Stop generating" });
  }

  it.each([
    [
      "stop",
      async () => user.click(sendButton()),
      (t: ChatThread[]) => expect(t.find((x) => x.title === "Slow question")?.messages[1]).toMatchObject({ text: "Generation stopped.", stopped: true, error: false }),
    ],
    [
      "new chat",
      async () => user.click(screen.getByRole("button", { name: "Start a new conversation" })),
      (t: ChatThread[]) => expect(t.find((x) => x.title === "Slow question")?.messages).toHaveLength(1),
    ],
    [
      "delete the open thread",
      async () => {
        const item = screen.getByText("Slow question", { selector: ".ctt" }).closest(".citem") as HTMLElement;
        await user.click(within(item).getByRole("button", { name: "Conversation options" }));
        await user.click(within(item).getByText("Delete conversation"));
        await user.click(within(item).getByRole("button", { name: "Delete" }));
      },
      (t: ChatThread[]) => expect(t.map((x) => [x.title, x.messages.length])).toEqual([["Older", 0]]),
    ],
  ])("%s: the request ends and stores no answer of its own", async (_name, act, check) => {
    await pendingTurn();
    await act();
    await waitFor(() => expect(screen.getByRole("button", { name: /Send message/ })).toBeDisabled());
    await sleep(50);
    check(threads());
    expect(screen.queryByRole("status")).toBeNull();
  });

  it("a stopped request's late end leaves the next request pending and stoppable", async () => {
    await broker.signIn();
    await broker.rule({ path: "/inference", hang: true, times: 2 });
    await openView();
    await send("One");
    await screen.findByRole("button", { name: "Stop generating" });
    await user.type(composer(), "Two");
    // Stop and send again in one go, before the stopped request's rejection arrives.
    act(() => {
      fireEvent.click(sendButton());
      fireEvent.keyDown(composer(), { key: "Enter" });
    });
    await sleep(100);
    expect(sendButton()).toHaveAccessibleName("Stop generating");
    await user.click(sendButton());
    expect(await conversation().findAllByText("Generation stopped.")).toHaveLength(2);
    expect(screen.getAllByRole("button", { name: "Retry" })).toHaveLength(2);
  });

  it("regenerates an answer at the end of the conversation, without the earlier files' text", async () => {
    await broker.signIn();
    await broker.rule({ path: "/inference", status: 504, times: 1 });
    await openView();
    await send("Try again");
    await user.click(await screen.findByRole("button", { name: "Retry" }));
    await conversation().findByText("Stand-in answer (en): Try again");
    expect(screen.queryByText(/warming up/)).toBeNull();
    const [, again] = await broker.inferences();
    expect(again.body.messages.map((m) => m.content)).toEqual([expect.any(String), "Try again"]);
    await waitFor(() => expect(threads()[0].messages.map((m) => m.role)).toEqual(["u", "a"]));
  });
});

describe("drafts, attachments and the start selection", () => {
  it("restores the open thread's draft files and sends them by name when their text can't be read", async () => {
    await broker.signIn();
    const thread: ChatThread = { id: "thr_a", title: "New conversation", messages: [], updatedAt: 5 };
    store("chat.threads", [thread, { id: "thr_old", title: "Old", messages: [], updatedAt: 1 }]);
    store("setting.chat.drafts", { thr_a: { input: "", attached: [{ name: "scan.png", path: "/home/u/scan.png" }] } });
    renderWithProviders(<ChatView />);
    await screen.findByText("scan.png");
    expect(screen.getByText(/incl\. 0|tokens \(incl\. history\)/)).toBeInTheDocument();
    await user.click(composer());
    await user.keyboard("{Enter}");

    await conversation().findByText("Stand-in answer (en): Please review the attached documents.");
    const [request] = await broker.inferences();
    expect(request.body.messages[1].content).toBe(
      "Context:\nThese files were attached but their text could NOT be read, so their content is NOT available to you — do not guess what they contain: scan.png",
    );
    await waitFor(() => expect(threads().find((t) => t.id === "thr_a")?.title).toBe("Please review the attached documents."));
    expect(threads().find((t) => t.id === "thr_a")?.messages[0]).toMatchObject({ text: "", refs: ["scan.png"] });
    expect(stored("setting.chat.drafts")).toEqual({});
  });

  it("drops malformed stored threads and keeps working", async () => {
    store("chat.threads", [null, { id: 3 }, { id: "thr_ok", title: "Kept", messages: [{ role: "a" }], updatedAt: 9 }]);
    store("setting.chat.drafts", "broken");
    renderWithProviders(<ChatView />);
    expect(await screen.findAllByText("Kept")).not.toHaveLength(0);
    await waitFor(() => expect(threads()).toEqual([{ id: "thr_ok", title: "Kept", messages: [], updatedAt: 9 }]));
  });

  it("writes nothing while chat history saving is off", async () => {
    await broker.signIn();
    store("setting.privacy.saveChatHistory", false);
    await openView();
    await send("Private");
    await conversation().findByText("Stand-in answer (en): Private");
    await user.type(composer(), "unsent draft");
    await sleep(500);
    expect(stored("chat.threads")).toEqual([]);
    expect(stored("setting.chat.drafts")).toBeNull();
    expect(stored("setting.chat.activeId")).toBeNull();
  });
});

describe("the keyboard and the thread list", () => {
  it("does not send while an input method is composing, and Enter on an empty composer does nothing", async () => {
    await broker.signIn();
    await openView();
    await user.keyboard("{Enter}");
    await user.type(composer(), "Xin chào");
    fireEvent.keyDown(composer(), { key: "Enter", isComposing: true });
    fireEvent.keyDown(composer(), { key: "Enter", keyCode: 229 });
    await sleep(50);
    expect(composer().value).toBe("Xin chào");
    expect(await broker.inferences()).toEqual([]);
  });

  it("renames in place: Enter stores, blanks and Escape keep the title; deleting opens the older neighbour", async () => {
    const t = (id: string, title: string, updatedAt: number): ChatThread => ({ id, title, messages: [], updatedAt });
    store("chat.threads", [t("thr_1", "Newest", 3), t("thr_2", "Middle", 2), t("thr_3", "Oldest", 1)]);
    store("setting.chat.activeId", "thr_2");
    renderWithProviders(<ChatView />);
    const list = await screen.findByRole("complementary");
    await waitFor(() => expect(screen.getByRole("banner")).toHaveTextContent("Middle"));

    await user.dblClick(within(list).getByText("Middle"));
    await user.keyboard("{Control>}a{/Control}   {Enter}");
    await user.dblClick(within(list).getByText("Middle"));
    await user.keyboard("{Control>}a{/Control}Gone{Escape}");
    await user.dblClick(within(list).getByText("Middle"));
    await user.keyboard("{Control>}a{/Control}Renamed{Enter}");
    await waitFor(() => expect(threads().map((x) => x.title)).toEqual(["Newest", "Renamed", "Oldest"]));

    const item = within(list).getByText("Renamed").closest(".citem") as HTMLElement;
    await user.click(within(item).getByRole("button", { name: "Conversation options" }));
    await user.click(within(item).getByText("Delete conversation"));
    await user.click(within(item).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(screen.getByRole("banner")).toHaveTextContent("Oldest"));
    expect(threads().map((x) => x.id)).toEqual(["thr_1", "thr_3"]);
    await act(() => sleep(0));
  });

  it("opens one menu at a time and closes them on a click outside", async () => {
    await openView();
    await user.click(screen.getByRole("button", { name: "Attach a file from Workspace" }));
    // The browser mode lists no folders, which the picker shows as an empty folder.
    expect(await screen.findByText("No documents found in your Workspace folder.")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: /AI model \(Cloud\)/ }));
    expect(screen.queryByText("Attach from Workspace", { selector: ".ah" })).toBeNull();
    expect(screen.getByText("Balanced · document analysis, drafting.")).toBeInTheDocument();
    await user.click(screen.getByText("Your Tessaly assistant"));
    expect(screen.queryByText("Balanced · document analysis, drafting.")).toBeNull();
  });

  it("shows the list's empty line with no threads, and the Vietnamese texts", async () => {
    store("setting.lang", "vi");
    renderWithProviders(<ChatView />);
    expect(await screen.findByText("Không tìm thấy cuộc trò chuyện phù hợp.")).toBeVisible();
    expect(screen.getByPlaceholderText("Nhắn cho trợ lý… (Enter để gửi)")).toBeInTheDocument();
  });
});
