// Translate: prompts and snippets, and the view against the stand-in broker.
import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { renderWithProviders, sleep, store, stored, useStandInBroker } from "../shared/testing";
import { buildTranslatePrompt, cleanEntry, historySnippet, type TranslationEntry } from "./translate";
import { TranslateView } from "./TranslateView";

const broker = useStandInBroker();
const user = userEvent.setup();
const history = () => stored<TranslationEntry[]>("translate.history") ?? [];
const sourceBox = () => screen.getByPlaceholderText(/Type or paste|Nhập hoặc dán/) as HTMLTextAreaElement;
const entry = (id: string, extra: Partial<TranslationEntry> = {}): TranslationEntry => ({
  id,
  source: "French",
  target: "English",
  input: "bonjour",
  output: "hello",
  tokens: 120,
  createdAt: Date.now(),
  ...extra,
});

describe("texts of a translation", () => {
  it.each([
    ["English", "Auto-detect", "Translate the text below into English. Return only the translation, no notes."],
    ["Vietnamese", "French", "Translate the text below from French into Vietnamese. Return only the translation, no notes."],
  ])("asks for %s from %s", (target, source, prompt) => {
    expect(buildTranslatePrompt(target, source)).toBe(prompt);
  });

  it("makes one-line snippets and drops malformed entries", () => {
    expect(historySnippet(" a\n\tb ")).toBe("a b");
    expect(historySnippet("   ")).toBe("(empty)");
    expect(historySnippet("x".repeat(73))).toBe(`${"x".repeat(72)}…`);
    expect(cleanEntry({ id: "tr_1", source: "French", target: "English", input: "a", output: "b" })).toMatchObject({ tokens: 0 });
    expect(cleanEntry({ id: "tr_1", input: 3 })).toBeNull();
  });
});

describe("the translate view", () => {
  it("translates a long text whole, keeps 2000 characters in the history, and shows the meta line", async () => {
    await broker.signIn();
    renderWithProviders(<TranslateView />);
    await screen.findByText("No translations yet. Your saved translations will appear here.");
    const text = "ab ".repeat(833) + "c";
    await user.click(sourceBox());
    await user.paste(text);
    expect(screen.getByText(`2,500 chars · Est. ~${90 + 625} tokens`)).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Translate" }));
    await screen.findByText("Stand-in answer (any): Translate the text below into English. Return only the translation, no notes.");

    const [request] = await broker.inferences();
    expect(request.body.language).toBeUndefined();
    expect(request.body.messages).toEqual([
      { role: "system", content: "You are a professional translator. Output only the translation." },
      { role: "user", content: `Context:\n${text}` },
      { role: "user", content: "Translate the text below into English. Return only the translation, no notes." },
    ]);
    await waitFor(() => expect(history()).toHaveLength(1));
    expect(history()[0]).toMatchObject({ source: "Auto-detect", target: "English", input: text.slice(0, 2000) });
    expect(screen.getByText(/^Source not specified → English$/)).toBeInTheDocument();
    expect(screen.getByText("Any → English")).toBeInTheDocument();
    await sleep(450);
    expect(stored("setting.translate.draft")).toBe(text);
  });

  it("shows the broker's error text and stores nothing", async () => {
    await broker.signIn();
    await broker.rule({ path: "/inference", status: 504 });
    renderWithProviders(<TranslateView />);
    await user.type(sourceBox(), "xin chào");
    await user.click(screen.getByRole("button", { name: "Translate" }));
    await screen.findByText("The AI node is warming up — please retry in a moment.");
    expect(history()).toEqual([]);
  });

  it("swaps only from a named source, taking the shown output as the new source text", async () => {
    store("translate.history", [entry("tr_1")]);
    renderWithProviders(<TranslateView />);
    const swap = screen.getByRole("button", { name: "Swap languages" });
    expect(swap).toBeDisabled();
    expect(swap).toHaveAttribute("title", "Pick a source language to swap");
    await user.click(await screen.findByText("bonjour"));
    expect(sourceBox().value).toBe("bonjour");
    await user.click(swap);
    expect(sourceBox().value).toBe("hello");
    const [from, to] = screen.getAllByRole("combobox") as HTMLSelectElement[];
    expect([from.value, to.value]).toEqual(["English", "French"]);
    await waitFor(() => expect(stored("setting.translate.sourceLang")).toBe("English"));
    expect(stored("setting.translate.targetLang")).toBe("French");
  });

  it("deleting the shown entry empties the output pane; deleting another leaves it", async () => {
    store("translate.history", [entry("tr_1", { output: "first" }), entry("tr_2", { output: "", input: "other" })]);
    renderWithProviders(<TranslateView />);
    const list = await screen.findByRole("complementary");
    expect(within(list).getByText("(empty)")).toBeInTheDocument();
    await user.click(within(list).getByText("first"));
    const items = list.querySelectorAll<HTMLElement>(".trhist");
    await user.click(within(items[1]).getByRole("button", { name: "Delete translation" }));
    expect(screen.getByText("first", { selector: ".trotext" })).toBeInTheDocument();
    await user.click(within(items[0]).getByRole("button", { name: "Delete translation" }));
    expect(screen.getByText("Nothing translated yet")).toBeInTheDocument();
    await waitFor(() => expect(history()).toEqual([]));
  });

  it("reads the stored draft and languages, ignoring a language that is not in the menu", async () => {
    store("setting.lang", "vi");
    store("setting.translate.draft", "abc");
    store("setting.translate.sourceLang", "Klingon");
    store("setting.translate.targetLang", "Japanese");
    renderWithProviders(<TranslateView />);
    await waitFor(() => expect(sourceBox().value).toBe("abc"));
    const [from, to] = screen.getAllByRole("combobox") as HTMLSelectElement[];
    await waitFor(() => expect(to.value).toBe("Japanese"));
    expect(from.value).toBe("Auto-detect");
    expect(screen.getByText("3 ký tự · Ước tính ~91 token")).toBeInTheDocument();
  });
});
