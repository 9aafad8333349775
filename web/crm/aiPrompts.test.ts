import { describe, expect, it } from "vitest";
import { buildContactContext, leadBadgeKey, leadBadgeLabel, parseLeadScore } from "./aiPrompts";
import type { CrmContact } from "./records";
import { SAMPLE_CONTACTS } from "./sampleData";

describe("parseLeadScore", () => {
  it.each([
    ["Score: 85/100 — strong budget", 85, "Hot lead"],
    ["I would rate this 7/10", 7, "Cold lead"],
    ["Budget 2024, score 65", 4, "Cold lead"],
    ["150 points", null, null],
    ["40", 40, "Warm lead"],
    ["69", 69, "Warm lead"],
    ["70", 70, "Hot lead"],
    ["100", 100, "Hot lead"],
    ["0 reasons", 0, "Cold lead"],
    ["no digits here", null, null],
    ["1000 then 55", 100, "Hot lead"],
  ])("%j gives %j", (text, score, badge) => {
    expect(parseLeadScore(text)).toBe(score);
    if (score !== null) expect(leadBadgeLabel(score)).toBe(badge);
  });

  it("names the badge key by the same bands", () => {
    expect([39, 40, 69, 70].map(leadBadgeKey)).toEqual(["crm.badge.cold", "crm.badge.warm", "crm.badge.warm", "crm.badge.hot"]);
  });
});

describe("buildContactContext", () => {
  it("leaves out what a bare contact lacks", () => {
    const bare: CrmContact = { id: "c_1", init: "AN", grad: "", name: "An", co: "", source: "Referral", deal: "lost", tags: [], createdAt: "09/2026", timeline: [], note: "" };
    expect(buildContactContext(bare).split("\n")).toEqual([
      "Name: An",
      "Company: —",
      "Deal stage: On hold",
      "Lead source: Referral",
      "Customer since: 09/2026",
      "Interaction timeline: (none)",
    ]);
  });

  it("lists the timeline newest first under its header", () => {
    const lines = buildContactContext(SAMPLE_CONTACTS[0]).split("\n");
    expect(lines.slice(0, 4)).toEqual(["Name: Nguyễn Minh Khoa", "Company: Công ty TNHH Thương mại Phúc Thịnh", "Title: Director", "Deal stage: Negotiating"]);
    expect(lines).toContain("Tags: High priority, Retail, Q4 budget, 2 branches");
    const header = lines.indexOf("Interaction timeline (newest → oldest):");
    expect(lines.slice(header + 1)).toHaveLength(4);
    expect(lines[header + 1]).toMatch(/^- \[24\/08\/2026\] Meeting — 200M package quote: /);
    expect(lines[header + 4]).toMatch(/^- \[05\/08\/2026\] /);
  });
});
