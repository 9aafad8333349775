// The document assistant on a desktop whose host answers from an in-memory disk and whose HTTP
// plug-in reaches the stand-in broker on 127.0.0.1.
import { fireEvent, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { httpPluginHandlers, removeFakeHost, type Handler } from "../foundation/host/fakeHost";
import { TEST_EMAIL, tokenFor, useStandInBroker } from "../foundation/testing/standInBroker";
import { FakeDisk, HOME, renderFilesView, settle } from "./testing";
import type { FileThreads } from "./threads";

// Each test loads the view afresh, which takes seconds on a busy machine.
vi.setConfig({ testTimeout: 30_000 });

const W = `${HOME}/Work`;
const { registerAccount, rule, inferences } = useStandInBroker();
beforeEach(() => registerAccount());
afterEach(() => removeFakeHost());

const signedIn: Record<string, Handler> = { ...httpPluginHandlers(), keychain_get: () => tokenFor(TEST_EMAIL) };

function disk() {
  return new FakeDisk({
    [`${W}/notes.txt`]: "Quarterly notes: revenue up.",
    [`${W}/photo.jpg`]: 100,
    [`${W}/locked.md`]: "secret",
    [`${W}/b.pdf`]: 10,
  });
}
const open = (settings: Record<string, unknown> = {}, d = disk(), extra: Record<string, Handler> = {}) =>
  renderFilesView(d, { "files.root": W, ...settings }, { ...signedIn, ...extra });
const row = (name: string) => screen.getByText(name, { selector: ".fnametext" }).closest(".frow") as HTMLElement;
const composer = () => screen.getByPlaceholderText("Ask about the selected file…") as HTMLInputElement;
const bubbles = () => [...document.querySelectorAll(".thread .bub")].map((b) => b.textContent);
const askAi = () => screen.getByText("Ask AI", { selector: ".fp-btn" });
const waitForAnswer = async () => {
  for (let i = 0; i < 500 && document.querySelector(".ai-typing"); i++) await settle(20);
  await settle(20);
};

describe("questions about a file", () => {
  it("sends the header and the text as context and shows the answer with its cost", async () => {
    await open();
    fireEvent.click(row("notes.txt"));
    await settle();
    fireEvent.click(askAi());
    await waitForAnswer();
    const [request, ...more] = await inferences();
    expect(more).toEqual([]);
    const [, context, question] = request.body.messages;
    expect(context.content).toMatch(/^Context:\nFile: notes\.txt\nPath: \/home\/ada\/Work\/notes\.txt\nSize: 28 B\nModified: .+\n\nContent:\nQuarterly notes: revenue up\.$/);
    expect(question).toEqual({ role: "user", content: "Summarize the file “notes.txt” for me. Please answer in English." });
    expect(bubbles()[1]).toContain("Stand-in answer (en): Summarize the file");
    expect(document.querySelector(".thread .cost")).toHaveTextContent(/^Used ~\d+ tokens · cloud · zero-retention$/);
    expect(document.activeElement).toBe(composer());
  });

  it.each([
    ["photo.jpg", "This is an image. Reading image content needs a vision model, which isn't available yet — I can't read it."],
    ["locked.md", "I couldn't read this file's content."],
  ])("%s gets its fixed answer at once, with no request and no cost", async (name, answer) => {
    const d = disk();
    d.unreadable.add(`${W}/locked.md`);
    await open({}, d);
    fireEvent.click(row(name));
    await settle();
    fireEvent.change(composer(), { target: { value: "What is in it?" } });
    fireEvent.keyDown(composer(), { key: "Enter" });
    await settle();
    expect(bubbles()).toEqual(["What is in it?", answer]);
    expect(document.querySelector(".thread .cost")).toBeNull();
    expect(await inferences()).toEqual([]);
  });

  it("the broker's refusal shows as an error without a cost line", async () => {
    await rule({ path: "/api/v1/inference", status: 402, body: { error: "insufficient balance" } });
    await open();
    fireEvent.click(row("notes.txt"));
    await settle();
    fireEvent.click(askAi());
    await waitForAnswer();
    const answer = document.querySelectorAll(".thread .bub")[1];
    expect(answer).toHaveTextContent("Out of tokens — buy tokens or claim your daily grant.");
    expect(answer).toHaveClass("err");
    expect(document.querySelector(".thread .cost")).toBeNull();
  });

  it("the Vietnamese interface sends the Vietnamese summarize prompt", async () => {
    await open({ lang: "vi" });
    fireEvent.click(row("notes.txt"));
    await settle();
    fireEvent.click(screen.getByText("Hỏi AI", { selector: ".fp-btn" }));
    await waitForAnswer();
    const [request] = await inferences();
    expect(request.body.messages.at(-1)!.content).toBe("Tóm tắt giúp tôi tập tin “notes.txt”. Vui lòng trả lời bằng tiếng Việt.");
    expect(request.body.language).toBe("vi");
  });
});

describe("the composer", () => {
  it("with no file previewed, asks about the folder with the selected names only", async () => {
    await open();
    for (const name of ["b.pdf", "notes.txt"]) fireEvent.click(row(name).querySelector(".fcheck")!);
    fireEvent.change(composer(), { target: { value: "  Which is newer?  " } });
    fireEvent.click(screen.getByRole("button", { name: "Send" }));
    expect(composer().value).toBe("");
    await waitForAnswer();
    const [request] = await inferences();
    expect(request.body.messages[1].content).toBe(`Context:\nFolder: ${W}\nSelected files: notes.txt, b.pdf`);
    expect(request.body.messages[2].content).toBe("Which is newer?");
  });

  it("Enter while composing text does not send", async () => {
    await open();
    fireEvent.change(composer(), { target: { value: "xin chào" } });
    fireEvent.keyDown(composer(), { key: "Enter", isComposing: true });
    fireEvent.keyDown(composer(), { key: "Enter", keyCode: 229 });
    await settle();
    expect(composer().value).toBe("xin chào");
    expect(bubbles()).toHaveLength(1);
  });

  it("is busy from the start of the text extraction: a second question waits in the composer", async () => {
    let release: (text: string) => void = () => {};
    const slowRead: Handler = () => new Promise((resolve) => (release = resolve));
    await open();
    fireEvent.click(row("notes.txt"));
    await settle();
    // From now on the host's reads wait until released.
    const bridge = window.__KORVANE__!;
    const answer = bridge.invoke.bind(bridge);
    bridge.invoke = (command, args) => (command === "read_text_file" ? (slowRead(args ?? {}) as Promise<unknown>) : answer(command, args));
    fireEvent.change(composer(), { target: { value: "first" } });
    fireEvent.keyDown(composer(), { key: "Enter" });
    await settle();
    expect(composer()).toBeDisabled();
    fireEvent.change(composer(), { target: { value: "second" } });
    fireEvent.keyDown(composer(), { key: "Enter" });
    await settle();
    expect(composer().value).toBe("second");
    release("Quarterly notes");
    await waitForAnswer();
    expect((await inferences()).map((r) => r.body.messages.at(-1)!.content)).toEqual(["first"]);
  });

  it("new messages never reuse a stored id, and the saved thread keeps every message", async () => {
    const stored: FileThreads = { [`${W}/notes.txt`]: [{ id: 0, role: "u", text: "old q" }, { id: 1, role: "a", text: "old a" }] };
    const desk = await open({ "files.threads": stored });
    fireEvent.click(row("notes.txt"));
    await settle();
    fireEvent.change(composer(), { target: { value: "new q" } });
    fireEvent.keyDown(composer(), { key: "Enter" });
    await waitForAnswer();
    await settle(450);
    const saved = desk.setting<FileThreads>("files.threads")![`${W}/notes.txt`];
    expect(saved.map((m) => m.text.slice(0, 5))).toEqual(["old q", "old a", "new q", "Stand"]);
    expect(new Set(saved.map((m) => m.id)).size).toBe(4);
  });
});
