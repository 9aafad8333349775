import { describe, expect, it } from "vitest";
import { agendaDateParts, titleFromBrief, titleSlug, todayDateText, todayTimeLabel } from "./labels";
import { SAMPLE_BRIEF, type PostRequest } from "./model";
import { buildPostPrompt, buildVariantPrompt, estimatePostTokens, estimateVariantTokens } from "./prompts";
import { engagementScore, wordCount } from "./score";

const words = (n: number, word = "lorem") => Array.from({ length: n }, () => word);

const request: PostRequest = {
  tpl: "Facebook Post",
  brief: "  Launch a cold brew\nthis weekend  ",
  platform: "Instagram",
  length: "Short",
  tone: "Professional",
  lang: "Vietnamese",
};

describe("prompts", () => {
  it("version A: ten lines with the trimmed brief", () => {
    expect(buildPostPrompt(request).split("\n")).toEqual([
      'Write marketing content of type "Facebook Post".',
      "Platform: Instagram.",
      "Length: Short.",
      "Tone: Professional.",
      "Language: Vietnamese.",
      "",
      "User description / brief:",
      "Launch a cold brew",
      "this weekend",
      "",
      "Requirement: return complete, ready-to-publish content that matches the selected platform and tone; add hashtags or a CTA where appropriate. Return only the post content, with no explanation. Write the content in Vietnamese.",
    ]);
  });

  it("a variant names its tag in the first and last lines", () => {
    const lines = buildVariantPrompt({ ...request, brief: "One line" }, "C").split("\n");
    expect(lines).toHaveLength(13);
    expect(lines[0]).toBe("Write AN ALTERNATIVE VERSION (variant C) for the SAME marketing request below.");
    expect(lines[3]).toBe('Content type: "Facebook Post".');
    expect(lines[10]).toBe("One line");
    expect(lines[12]).toBe(
      'Requirement: return only the complete, ready-to-publish post content, with no explanation and no "Variant C" label. Add hashtags or a CTA where appropriate. Write the content in Vietnamese.',
    );
  });

  it("estimates count the prompt, and for a variant also the context with version A", () => {
    const r = { ...request, brief: SAMPLE_BRIEF };
    const b = SAMPLE_BRIEF.length;
    const post = buildPostPrompt(r).length;
    expect(estimatePostTokens(r)).toBe(90 + Math.ceil(b / 4) + Math.ceil((post - b) / 4));
    const contentA = "Version A text";
    const context = "Context:\nExisting version A (WRITE SOMETHING DIFFERENT, do not repeat):\n".length + contentA.length;
    const variant = buildVariantPrompt(r, "B").length;
    expect(estimateVariantTokens(r, "B", contentA)).toBe(90 + Math.ceil(b / 4) + Math.ceil((variant - b + context) / 4));
  });
});

describe("engagement score", () => {
  const sixty = [...words(52), "today", "ready?", "yes!", "go!", ...["#a", "#b", "#c", "#d", "#e"]].join(" ");
  it.each([
    ["60 words, 5 hashtags, one ?, two ! and today (p = 82)", sixty, 8.1],
    ["8 words, 2 hashtags, one ! and try", "try our new cold brew! #coffee #cold", 5.5],
    ["180 plain words", words(180).join(" "), 2.0],
    ["60 plain words", words(60).join(" "), 2 + 0.45 * 7.5],
    ["empty", "   ", 0],
    ["hashtags with Vietnamese letters", "#càphê #ngon", 2 + ((1 - 58 / 120) * 45 + 6) / 100 * 7.5],
  ])("%s", (_name, text, score) => {
    expect(engagementScore(text)).toBe(Math.round(score * 10) / 10);
  });

  it("calls to action are whole words in any case", () => {
    const base = engagementScore("Shopping here");
    expect(engagementScore("SHOP here")).toBeGreaterThan(base);
    expect(engagementScore("Sign up")).toBe(engagementScore("SHOP here"));
    expect(engagementScore("don't miss")).toBe(engagementScore("shop now"));
    expect(engagementScore("gettable items")).toBe(base);
  });

  it("counts words at runs of white space", () => {
    expect(wordCount("  one\n\ttwo   three ")).toBe(3);
    expect(wordCount("")).toBe(0);
  });
});

describe("labels", () => {
  it("a title is the brief's first line, cut to 46 characters, or the template name", () => {
    expect(titleFromBrief(SAMPLE_BRIEF, "Facebook Post")).toBe(`${SAMPLE_BRIEF.slice(0, 46)}…`);
    expect(titleFromBrief(SAMPLE_BRIEF, "x").endsWith("a limited ba…")).toBe(true);
    expect(titleFromBrief("  \n First line \nsecond", "x")).toBe("First line");
    expect(titleFromBrief(" \n ", "SEO Blog")).toBe("SEO Blog");
  });

  it.each([
    ["Peach Orange Cold Brew", "peach-orange-cold-brew"],
    ["Cà phê sữa đá!", "c-ph-s-a"],
    ["?!…", "content"],
    ["snake_case 2026", "snake_case-2026"],
    ["x".repeat(60), "x".repeat(50)],
  ])("slug of %s", (title, slug) => {
    expect(titleSlug(title)).toBe(slug);
  });

  it("dates and times in local time", () => {
    const d = new Date(2026, 7, 5, 9, 4);
    expect(todayTimeLabel(d)).toBe("today 09:04");
    expect(todayDateText(d)).toBe("2026-08-05");
    expect(agendaDateParts("2026-08-05")).toEqual({ day: "5", month: "Aug" });
    expect(agendaDateParts("")).toEqual({ day: "—", month: "" });
  });
});
