import { describe, expect, it } from "vitest";
import {
  accountInitials,
  appendSignature,
  correctSelection,
  deleteLabelFromMessages,
  fileNameOf,
  firstLine,
  folderCount,
  foldForSearch,
  greetingName,
  isValidEmail,
  labelCount,
  listedMessages,
  renameLabelOnMessages,
  searchMessages,
  replySubject,
  forwardSubject,
  resolveLabel,
} from "./mailbox";
import { draftFields, mergeStoredSummaries, readComposeDraft, replyRecord, sentRecord, summariesToStore } from "./records";
import { DEFAULT_LABELS, SAMPLE_MESSAGES } from "./sampleData";
import type { EmailLabel, EmailMessage, SummaryEntry } from "./types";

const [work, finance, personal] = DEFAULT_LABELS;
const msg = (id: string, fields: Partial<EmailMessage> = {}): EmailMessage => ({
  id,
  folder: "inbox",
  from: "Sender",
  addr: `${id}@x.example`,
  subj: "Subject",
  snip: "Snip…",
  time: "09:00",
  when: ["Today", "09:00"],
  read: false,
  avatar: "S",
  ...fields,
});

describe("folders and counts", () => {
  it("counts the samples: 4 unread in the Inbox, seed-1 starred, nothing scheduled", () => {
    expect(folderCount(SAMPLE_MESSAGES, "inbox", [])).toBe(4);
    expect(folderCount(SAMPLE_MESSAGES, "starred", [])).toBe(1);
    expect(listedMessages(SAMPLE_MESSAGES, "scheduled", undefined, [])).toEqual([]);
  });

  it("hides a blocked sender from the Inbox and its count only", () => {
    const blocked = [SAMPLE_MESSAGES[0].addr];
    expect(folderCount(SAMPLE_MESSAGES, "inbox", blocked)).toBe(3);
    expect(listedMessages(SAMPLE_MESSAGES, "inbox", undefined, blocked).map((m) => m.id)).not.toContain("seed-1");
    expect(listedMessages(SAMPLE_MESSAGES, "starred", undefined, blocked).map((m) => m.id)).toEqual(["seed-1"]);
    expect(labelCount(SAMPLE_MESSAGES, work)).toBe(1);
  });

  it("lists a label's messages from every folder", () => {
    const list = [msg("a", { folder: "spam", lbl: { id: "lb-work", text: "Old" } }), msg("b", { folder: "drafts", lbl: { text: "Work" } }), msg("c")];
    expect(listedMessages(list, "inbox", work, []).map((m) => m.id)).toEqual(["a", "b"]);
  });
});

describe("labels on messages", () => {
  it("matches the sample chips by text: Work and Personal count, Quote and Bank belong to none", () => {
    expect(labelCount(SAMPLE_MESSAGES, work)).toBe(1);
    expect(labelCount(SAMPLE_MESSAGES, personal)).toBe(1);
    expect(labelCount(SAMPLE_MESSAGES, finance)).toBe(0);
    expect(resolveLabel(SAMPLE_MESSAGES[0].lbl!, DEFAULT_LABELS)).toEqual({ cls: "money", text: "Work" });
  });

  it("shows a chip with an id in its label's current text and colour", () => {
    const renamed = [{ ...work, text: "Job", color: "var(--coral)" }];
    expect(resolveLabel({ id: "lb-work", cls: "work", text: "Work" }, renamed)).toBe(renamed[0]);
  });

  it("renames the chips that carried the label by id or by its old text, keeping their class", () => {
    const list = [msg("a", { lbl: { cls: "money", text: "Work" } }), msg("b", { lbl: { id: "lb-work", cls: "work", text: "Stale" } }), msg("c", { lbl: { text: "Other" } })];
    const out = renameLabelOnMessages(list, work, "Job", "var(--coral)");
    expect(out.map((m) => m.lbl)).toEqual([
      { cls: "money", id: "lb-work", text: "Job", color: "var(--coral)" },
      { cls: "work", id: "lb-work", text: "Job", color: "var(--coral)" },
      { text: "Other" },
    ]);
  });

  it("two labels with one text share messages, and deleting one strips the chips of both", () => {
    const twin: EmailLabel = { id: "lb-2", text: "Work", color: "var(--green)" };
    const list = [msg("a", { lbl: { id: "lb-work", text: "Work" } }), msg("b", { lbl: { id: "lb-2", text: "Work" } })];
    expect(labelCount(list, twin)).toBe(2);
    expect(deleteLabelFromMessages(list, twin).every((m) => m.lbl === undefined)).toBe(true);
  });
});

describe("search", () => {
  const m = msg("v", { from: "Trần Thị Hòa", subj: "Hóa đơn tháng 8", snip: "", body: "", attachments: [{ name: "bảng-kê.xlsx", path: "/p/bảng-kê.xlsx" }] });

  it.each([
    ["hoa don", false],
    ["hoa đơn", true],
    ["HOA ĐƠN", true],
    ["tran thi", true],
    ["bang-ke", true],
    ["v@x.example", false],
    ["  ", true],
  ])("%j matches: %s", (query, expected) => {
    expect(searchMessages([m], query, [])).toEqual(expected ? [m] : []);
  });

  it.each([
    ["Ưu đãi Tiếng Việt", "uu đai tieng viet"],
    ["Invoice #12 (Q4) PAID", "invoice #12 (q4) paid"],
    ["x^2 `code` ~tilde", "x2 code ~tilde"],
    ["CAFÉ and Cafe\u0301", "cafe and cafe"],
  ])("folds %j to %j, marks away but đ kept", (text, folded) => {
    expect(foldForSearch(text)).toBe(folded);
  });

  it("finds a chip's current label text, also after the label is renamed", () => {
    const labelled = msg("l", { lbl: { id: "lb-work", text: "Work" } });
    expect(searchMessages([labelled], "work", [work])).toEqual([labelled]);
    expect(searchMessages([labelled], "job", [{ ...work, text: "Job" }])).toEqual([labelled]);
    expect(searchMessages([labelled], "work", [{ ...work, text: "Job" }])).toEqual([]);
  });

  it("finds a replaced message by its new text and keeps the listed order", () => {
    const before = [msg("a", { subj: "Invoice 7" }), msg("b", { subj: "Lunch" }), msg("c", { subj: "invoice 9" })];
    expect(searchMessages(before, "invoice", []).map((x) => x.id)).toEqual(["a", "c"]);
    const after = [before[0], { ...before[1], subj: "Invoice 8" }, before[2]];
    expect(searchMessages(after, "invoice", []).map((x) => x.id)).toEqual(["a", "b", "c"]);
  });
});

describe("selection", () => {
  const listed = [msg("d1", { folder: "drafts" }), msg("a"), msg("b")];
  it.each([
    ["keeps a listed selection", "b", listed, "inbox", false, "b"],
    ["picks the first non-draft", "gone", listed, "inbox", false, "a"],
    ["picks a draft when all are drafts", null, [listed[0]], "inbox", true, "d1"],
    ["clears in Drafts", "d1", listed, "drafts", false, null],
    ["keeps drafts selectable under a label", "d1", listed, "drafts", true, "d1"],
    ["clears with nothing listed", "a", [], "inbox", false, null],
  ] as const)("%s", (_name, selected, list, folder, hasLabel, expected) => {
    expect(correctSelection(selected, [...list], folder, hasLabel)).toBe(expected);
  });
});

describe("small helpers", () => {
  it.each([
    ["Local mailbox", "", "LM"],
    ["", "an.nguyen@x.vn", "AN"],
    ["  ", "solo", "S"],
    ["", "", "?"],
  ])("initials of %j / %j", (name, addr, out) => expect(accountInitials(name, addr)).toBe(out));

  it("appends the signature once, after trimming the end", () => {
    expect(appendSignature("Hi  \n", " — An ")).toBe("Hi\n\n— An");
    expect(appendSignature("Hi\n\n— An", "— An")).toBe("Hi\n\n— An");
    expect(appendSignature("Hi ", "   ")).toBe("Hi ");
  });

  it("reads names, lines, file names and addresses", () => {
    expect(greetingName("Khiem · Client")).toBe("Khiem");
    expect(greetingName(" · x")).toBe("there");
    expect(firstLine("\n  \n  second line  \nthird")).toBe("second line");
    expect(firstLine("x".repeat(200))).toHaveLength(120);
    expect(fileNameOf("C:\\docs\\a.pdf")).toBe("a.pdf");
    expect(fileNameOf("/home/u/b.txt/")).toBe("b.txt");
    expect(isValidEmail(" a@b.c ")).toBe(true);
    expect(["a@b", "a b@c.d", "@b.c", "a@@b.c"].map(isValidEmail)).toEqual([false, false, false, false]);
  });

  it("prefixes Re: and Fwd: case-sensitively", () => {
    expect(replySubject("Re: x")).toBe("Re: x");
    expect(replySubject("RE: x")).toBe("Re: RE: x");
    expect(forwardSubject("Fwd: x")).toBe("Fwd: x");
    expect(forwardSubject("x")).toBe("Fwd: x");
  });
});

describe("records written by the view", () => {
  const fields = { to: "", subj: "  ", body: "\nHello there\nmore", attachments: [] };

  it("a draft without recipient or subject lists as Draft with the account's address", () => {
    const d = draftFields(fields, "me@x.example");
    expect(d).toMatchObject({ folder: "drafts", from: "Draft", addr: "me@x.example", subj: "(no subject)", snip: "Hello there", body: fields.body, time: "Draft" });
    expect(d.lbl).toEqual({ cls: "local", text: "Draft" });
    expect("attachments" in d && d.attachments === undefined).toBe(true);
    expect(draftFields({ ...fields, to: " b@y.example ", body: "" }, "").from).toBe("Draft · b@y.example");
    expect(draftFields({ ...fields, body: "" }, "").snip).toBe("(no content yet)");
  });

  it("merging a draft without attachments over one with them drops them", () => {
    const stored = msg("d", { folder: "drafts", starred: true, attachments: [{ name: "a", path: "/a" }] });
    const merged = JSON.parse(JSON.stringify({ ...stored, ...draftFields(fields, "") }));
    expect(merged.attachments).toBeUndefined();
    expect(merged.starred).toBe(true);
  });

  it("sent mail and replies carry the signed body", () => {
    const sent = sentRecord({ to: "", subj: "", body: "", attachments: [] }, "", "— An");
    expect(sent).toMatchObject({ folder: "sent", from: "Me", addr: "", subj: "(no subject)", body: "\n\n— An", snip: "— An", when: ["Today", sent.time] });
    const r = replyRecord(msg("o", { subj: "Re: q" }), "Thanks", "— An");
    expect(r).toMatchObject({ addr: "o@x.example", subj: "Re: q", body: "Thanks\n\n— An", lbl: { cls: "local", text: "Local" } });
    expect(r.time).toMatch(/^\d\d:\d\d [AP]M$/);
  });

  it("restores a compose draft only with content and of the right shape", () => {
    expect(readComposeDraft(null)).toBeNull();
    expect(readComposeDraft({ to: " ", subj: "", body: "", attachments: [] })).toBeNull();
    expect(readComposeDraft({ to: 3, subj: "S", attachments: "x" })).toEqual({ to: "", subj: "S", body: "", attachments: [] });
    expect(readComposeDraft({ to: "", subj: "", body: "", attachments: [{ name: "a", path: "/a" }], draftId: "m_1" })?.draftId).toBe("m_1");
  });
});

describe("stored summaries", () => {
  it("keeps the last 50 finished ones and never an error or a busy entry", () => {
    const entries: Record<string, SummaryEntry> = { err: { text: "Sign in to use AI.", busy: false, error: true }, busy: { text: "", busy: true } };
    for (let i = 0; i < 52; i++) entries[`m${i}`] = { text: `s${i}`, busy: false, cost: "c" };
    const stored = summariesToStore(entries);
    expect(Object.keys(stored)).toHaveLength(50);
    expect(Object.keys(stored)[0]).toBe("m2");
    expect(stored.m51).toEqual({ text: "s51", busy: false, cost: "c", error: false });
  });

  it("reads stored entries under the ones in memory and ignores a wrong shape", () => {
    const memory = { a: { text: "new", busy: false } };
    expect(mergeStoredSummaries({ a: { text: "old" }, b: { text: "kept", cost: "c", busy: true }, c: { text: "" } }, memory)).toEqual({
      b: { text: "kept", cost: "c", busy: false, error: false },
      a: { text: "new", busy: false },
    });
    expect(mergeStoredSummaries([1], memory)).toEqual(memory);
  });
});
