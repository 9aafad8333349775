import { describe, expect, it } from "vitest";
import { readDrafts, withDraft } from "./drafts";
import { exportSlug, threadToMarkdown } from "./export";
import { estimateTurn, formatTokenEstimate, threadSnippet } from "./listing";
import { buildContext, buildHistory, cleanThread, formatModelName, threadTitleFrom, type ChatMessage } from "./model";

const user = (text: string, id = text): ChatMessage => ({ id, role: "u", time: "09:00", text, refs: [] });
const answer = (text: string, extra: Partial<Extract<ChatMessage, { role: "a" }>> = {}): ChatMessage => ({
  id: `a-${text}`,
  role: "a",
  time: "09:01",
  modelName: "Standin-1",
  text,
  cost: null,
  generating: false,
  stopped: false,
  error: false,
  ...extra,
});

describe("thread titles and model names", () => {
  it.each([
    ["", "New conversation"],
    ["  \n ", "New conversation"],
    ["Plan  the\nweek\t ahead", "Plan the week ahead"],
    ["x".repeat(60), "x".repeat(60)],
    ["x".repeat(61), `${"x".repeat(60)}…`],
  ])("threadTitleFrom(%j) is %j", (text, title) => {
    expect(threadTitleFrom(text)).toBe(title);
  });

  it.each([
    ["", "AI model"],
    ["standin-1", "Standin-1"],
    ["name:7b", "Name 7B"],
    ["name:7b:extra", "Name 7B"],
    [":7b", ":7b"],
  ])("formatModelName(%j) is %j", (id, name) => {
    expect(formatModelName(id)).toBe(name);
  });
});

describe("the history window", () => {
  it("leaves out the question itself, blank and pending messages, and keeps the last eight, oldest first", () => {
    const older = Array.from({ length: 10 }, (_, i) => (i % 2 ? answer(`a${i}`) : user(`q${i}`)));
    const messages = [...older, answer("   "), answer("", { generating: true }), user(" the question ")];
    const history = buildHistory(messages, "the question");
    expect(history).toHaveLength(8);
    expect(history[0]).toEqual({ role: "user", content: "q2" });
    expect(history[7]).toEqual({ role: "assistant", content: "a9" });
  });

  it("counts stopped and failed answers as assistant messages with their stored text", () => {
    const messages = [user("hi"), answer("Generation stopped.", { stopped: true }), answer("Out of tokens", { error: true, stopped: true })];
    expect(buildHistory(messages, "next").map((m) => m.role)).toEqual(["user", "assistant", "assistant"]);
  });
});

describe("the context of attachments", () => {
  it("has a block per readable file, the separator, and one line naming the unreadable ones", () => {
    const context = buildContext([
      { name: "a.txt", content: "alpha" },
      { name: "scan.pdf", content: "  " },
      { name: "b.md", content: "beta" },
    ]);
    expect(context).toBe(
      "File: a.txt\nContent (excerpt):\nalpha\n\n---\n\nFile: b.md\nContent (excerpt):\nbeta\n\n" +
        "These files were attached but their text could NOT be read, so their content is NOT available to you — do not guess what they contain: scan.pdf",
    );
  });

  it("is absent without attachments", () => {
    expect(buildContext([])).toBeUndefined();
  });
});

describe("stored data of another shape", () => {
  it("drops malformed threads and messages and never keeps a message pending", () => {
    expect(cleanThread(null)).toBeNull();
    expect(cleanThread({ id: 1, title: "x", messages: [] })).toBeNull();
    expect(cleanThread({ id: "t", title: "x", messages: "no" })).toBeNull();
    const thread = cleanThread({
      id: "t",
      title: "x",
      updatedAt: "yesterday",
      messages: [null, { id: "m1", role: "u", text: "hi", refs: [3, "a.txt"] }, { id: "m2", role: "a", text: "yo", generating: true }, { id: "m3", role: "?", text: "" }],
    });
    expect(thread?.updatedAt).toBe(0);
    expect(thread?.messages).toEqual([
      { id: "m1", role: "u", time: "", text: "hi", refs: ["a.txt"] },
      { id: "m2", role: "a", time: "", text: "yo", modelName: "AI model", cost: null, generating: false, stopped: false, error: false },
    ]);
  });

  it("reads a drafts setting that is not an object as no drafts", () => {
    expect(readDrafts("oops")).toEqual({});
    expect(readDrafts({ t1: { input: "x", attached: [{ name: "a" }, { name: "b", path: "/b" }] }, t2: 5 })).toEqual({
      t1: { input: "x", attached: [{ name: "b", path: "/b" }] },
    });
  });
});

describe("drafts", () => {
  it("keeps at most 30, pushing out the one written longest ago, and drops empty ones", () => {
    let drafts = {};
    for (let i = 1; i <= 30; i++) drafts = withDraft(drafts, `t${i}`, `draft ${i}`, []);
    drafts = withDraft(drafts, "t1", "rewritten", []);
    drafts = withDraft(drafts, "t31", "newest", []);
    expect(Object.keys(drafts)).toHaveLength(30);
    expect(drafts).not.toHaveProperty("t2");
    expect(drafts).toHaveProperty("t1");
    expect(withDraft(drafts, "t31", "  ", [])).not.toHaveProperty("t31");
    expect(withDraft({}, "t", "", [{ name: "a.txt", path: "/a.txt" }])).toEqual({ t: { input: "", attached: [{ name: "a.txt", path: "/a.txt" }] } });
  });
});

describe("the thread list and the estimate", () => {
  it("makes a one-line snippet of the last message", () => {
    const thread = (messages: ChatMessage[]) => ({ id: "t", title: "x", updatedAt: 0, messages });
    expect(threadSnippet(thread([]))).toBeNull();
    expect(threadSnippet(thread([answer("**Bold** see [[ref:plan.docx]]\n\n  next line")]))).toBe("Bold see plan.docx next line");
    expect(threadSnippet(thread([answer("**")]))).toBe("…");
  });

  it("estimates system, history, composer and files", () => {
    const files = [
      { name: "a", path: "/a", content: "x".repeat(4000), ok: true, truncated: false },
      { name: "b", path: "/b", content: "", ok: false, truncated: false },
    ];
    expect(estimateTurn([user("abcde")], "hi", files)).toEqual({ total: 90 + 2 + 1 + 1000, readable: 1 });
    expect(formatTokenEstimate(999)).toBe("~999");
    expect(formatTokenEstimate(1500)).toBe("~1.5k");
  });
});

describe("the Markdown export", () => {
  it.each([
    ["Quarterly plan: Q3/2025!", "quarterly-plan-q3-2025"],
    ["Kế hoạch quý 3", "k-ho-ch-qu-3"],
    ["Đà Lạt", "l-t"],
    ["Ở Đà", "conversation"],
  ])("names %j as %j", (title, slug) => {
    expect(exportSlug(title)).toBe(slug);
  });

  it("writes each finished message, skips a pending one and ends with the last line and one line feed", () => {
    const labels = { you: "You", assistant: "Assistant", attached: "Attached:", noText: "_(no text)_", noContent: "_(no content)_" };
    const messages: ChatMessage[] = [
      { id: "1", role: "u", time: "09:00", text: "", refs: ["a.txt", "b.pdf"] },
      answer("See [[ref:a.txt]].", { cost: "Used ~120 tokens · cloud · zero-retention" }),
      answer("", { generating: true }),
    ];
    expect(threadToMarkdown("Plan", messages, labels)).toBe(
      [
        "# Plan",
        "",
        "**You** · 09:00",
        "",
        "_(no text)_",
        "",
        "Attached: a.txt, b.pdf",
        "",
        "---",
        "",
        "**Assistant** · Standin-1 · 09:01",
        "",
        "See `a.txt`.",
        "",
        "> Used ~120 tokens · cloud · zero-retention",
        "",
      ].join("\n"),
    );
  });
});
