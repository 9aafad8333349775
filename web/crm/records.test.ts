import { describe, expect, it } from "vitest";
import { classifyDue, taskDueLabel } from "./due";
import {
  AVATAR_GRADIENTS,
  STAGE_COLUMNS,
  STAGE_IDS,
  STAGE_LABELS,
  avatarBackground,
  avatarGradient,
  contactInitials,
  dateInDays,
  type CrmTask,
} from "./records";
import { SAMPLE_CONTACTS, SAMPLE_TASKS } from "./sampleData";

describe("contactInitials", () => {
  it.each([
    ["", "?"],
    ["   ", "?"],
    ["alpha", "AL"],
    ["Lò Mỹ Trâm", "MT"],
    ["  ê  đức ", "ÊĐ"],
    ["Nguyễn\tVăn   An", "VA"],
  ])("%j gives %j", (name, initials) => expect(contactInitials(name)).toBe(initials));
});

describe("avatar gradients", () => {
  it("hashes the name into the palette, the same name always alike", () => {
    expect(avatarGradient("abc")).toBe("linear-gradient(135deg,#21c06a,#3aa9c9)");
    expect(avatarGradient("Lò Mỹ Trâm")).toBe(avatarGradient("Lò Mỹ Trâm"));
    // A long name overflows 32 bits many times over and still lands in the palette.
    expect(AVATAR_GRADIENTS).toContain(avatarGradient("x".repeat(500)));
  });

  it.each([
    ["linear-gradient(135deg,#7f8b9e,#566173)", true],
    ["linear-gradient(90deg, #fff, rgba(1, 2, 3, .5), #000000)", true],
    ["linear-gradient(#abc,#def)", true],
    ["url(https://tracker.example/x.png)", false],
    ["linear-gradient(135deg,#fff,#000), url(x)", false],
    ["linear-gradient(135deg,red,#000)", false],
    ["radial-gradient(#fff,#000)", false],
    ["linear-gradient(135deg,#fff,#000);position:fixed", false],
    ["", false],
  ])("a stored %j is kept: %s", (grad, kept) => {
    const shown = avatarBackground({ grad, name: "abc" });
    expect(shown).toBe(kept ? grad : "linear-gradient(135deg,#21c06a,#3aa9c9)");
  });

  it("recomputes a gradient that is not text", () => {
    expect(avatarBackground({ grad: 42 as unknown as string, name: " abc " })).toBe(avatarGradient("abc"));
  });
});

describe("stages", () => {
  it("labels every stage and maps each label back", () => {
    expect(STAGE_COLUMNS).toEqual(["new", "nego", "won", "lost"]);
    for (const stage of STAGE_COLUMNS) expect(STAGE_IDS[STAGE_LABELS[stage]]).toBe(stage);
    expect(STAGE_LABELS.lost).toBe("On hold");
    expect(STAGE_IDS["Lost"]).toBeUndefined();
  });
});

describe("due dates", () => {
  const now = new Date(2026, 7, 24, 15, 30);
  const tr = (key: string) => `<${key}>`;
  const task = (patch: Partial<CrmTask>): CrmTask => ({ id: "t", contactId: "c", name: "x", kind: "call", metaText: "Call", done: false, ...patch });

  it.each([
    ["2026-08-23", { kind: "date", text: "23/08", cls: "over" }],
    ["2026-08-24", { kind: "today", text: "24/08", cls: "today" }],
    ["2026-08-27", { kind: "date", text: "27/08", cls: "soon" }],
    ["2026-08-28", { kind: "date", text: "28/08", cls: "" }],
    ["2026-13-45", { kind: "none", text: "", cls: "" }],
    ["", { kind: "none", text: "", cls: "" }],
  ])("%j", (due, info) => expect(classifyDue(due, now)).toEqual(info));

  it("labels task rows, a done task first of all", () => {
    expect(taskDueLabel(task({ dueDate: "2026-08-01", done: true }), now, tr)).toEqual({ text: "<crm.due.done>", cls: "" });
    expect(taskDueLabel(task({ dueDate: "2026-08-24" }), now, tr)).toEqual({ text: "<crm.due.today>", cls: "today" });
    expect(taskDueLabel(task({ dueDate: "2026-08-20" }), now, tr)).toEqual({ text: "20/08", cls: "over" });
    expect(taskDueLabel(task({ dueDate: "garbage" }), now, tr)).toEqual({ text: "<crm.due.none>", cls: "" });
    expect(taskDueLabel(task({}), now, tr)).toEqual({ text: "<crm.due.none>", cls: "" });
  });

  it("honours the display texts of older records", () => {
    expect(taskDueLabel(task({ dueText: "Today", dueClass: "today" }), now, tr)).toEqual({ text: "<crm.due.today>", cls: "today" });
    expect(taskDueLabel(task({ dueText: "No due date", dueClass: "over" }), now, tr)).toEqual({ text: "<crm.due.none>", cls: "" });
    expect(taskDueLabel(task({ dueText: "Fri 29/08" }), now, tr)).toEqual({ text: "Fri 29/08", cls: "" });
  });
});

describe("sample data", () => {
  it("counts dates from the start day, and moves on with the clock", () => {
    const start = new Date();
    const [first, second] = SAMPLE_TASKS;
    expect(first.dueDate).toBe(dateInDays(0));
    const tr = (key: string) => key;
    expect(taskDueLabel(first, start, tr)).toEqual({ text: "crm.due.today", cls: "today" });
    expect(taskDueLabel(second, start, tr).cls).toBe("soon");
    const later = new Date(start.getFullYear(), start.getMonth(), start.getDate() + 3, 9);
    expect(taskDueLabel(first, later, tr).cls).toBe("over");
    expect(taskDueLabel(second, later, tr)).toEqual({ text: "crm.due.today", cls: "today" });
  });

  it("holds nine sample contacts with distinct seed ids, all flagged", () => {
    expect(SAMPLE_CONTACTS).toHaveLength(9);
    expect(new Set(SAMPLE_CONTACTS.map((c) => c.id)).size).toBe(9);
    expect(SAMPLE_CONTACTS.every((c) => c.sample === true && c.id.startsWith("c_seed_") && /^[A-ZÀ-Ỹ]{2}$/u.test(c.init))).toBe(true);
    expect(SAMPLE_CONTACTS[0].timeline.map((e) => e.date)).toEqual(["24/08/2026", "19/08/2026", "12/08/2026", "05/08/2026"]);
  });
});
