import { describe, expect, it, vi } from "vitest";
import { contactsToCsv, crmCsvCell, findColumn, importContacts, normalizeHeader, parseCsv } from "./csv";
import type { CrmContact } from "./records";
import { SAMPLE_CONTACTS } from "./sampleData";

const contact = (patch: Partial<CrmContact>): CrmContact => ({
  id: "c_x",
  init: "AN",
  grad: "linear-gradient(135deg,#000,#fff)",
  name: "An",
  co: "",
  source: "Referral",
  deal: "new",
  tags: [],
  createdAt: "01/2026",
  timeline: [],
  ...patch,
});

describe("writing", () => {
  it.each([
    [undefined, ""],
    ["plain", "plain"],
    ["a,b", '"a,b"'],
    ['say "hi"', '"say ""hi"""'],
    ["two\nlines", '"two\nlines"'],
    ["lone\rreturn", '"lone\rreturn"'],
    ["=SUM(A1:A3)", "'=SUM(A1:A3)"],
    ["+84 903 481 227", "'+84 903 481 227"],
    ["-5", "'-5"],
    ["@cmd", "'@cmd"],
    ["\tx", "'\tx"],
    ["\rx", "\"'\rx\""],
    ['=HYPERLINK("http://x","y")', '"\'=HYPERLINK(""http://x"",""y"")"'],
    ["'=already", "''=already"],
    ["it's", "it's"],
  ])("cell %j is %j", (value, cell) => expect(crmCsvCell(value)).toBe(cell));

  it("writes the header and one CR LF line per contact", () => {
    const text = contactsToCsv(SAMPLE_CONTACTS);
    const lines = text.split("\r\n");
    expect(lines).toHaveLength(10);
    expect(lines[0]).toBe("Full name,Company,Title,Phone,Email,Stage,Source,Region,Tags,Notes");
    expect(lines[1]).toContain(',Negotiating,Website / Landing,"District 7, HCMC",High priority; Retail; Q4 budget; 2 branches,');
    expect(text.endsWith("\r\n")).toBe(false);
  });
});

describe("reading", () => {
  it("keeps quoted commas and line breaks in a cell, and ends rows at CR LF, LF and lone CR", () => {
    expect(parseCsv('a,"b,\r\nc",d\r\ne\nf\rg')).toEqual([["a", "b,\r\nc", "d"], ["e"], ["f"], ["g"]]);
  });

  it("drops blank lines, keeps untrimmed cells and a quote mid-cell", () => {
    expect(parseCsv('\n  a , b\n\n,\n x"y,z"w\n')).toEqual([["  a ", " b"], [" xy,zw"]]);
  });

  it.each([
    ["Họ tên", "hoten"],
    ["  Giai đoạn ", "giaiđoan"],
    ["E-mail", "email"],
    ["SO_DIEN_THOAI", "sodienthoai"],
  ])("normalises %j to %j", (header, normal) => expect(normalizeHeader(header)).toBe(normal));

  it("finds a column by the first alias that matches", () => {
    expect(findColumn(["x", "Tên", "Họ và tên"], ["Full name", "ho va ten", "ten"])).toBe(2);
    expect(findColumn(["x"], ["Full name"])).toBe(-1);
  });
});

describe("importContacts", () => {
  it("reports an empty file, a header alone and a missing name column", () => {
    expect(importContacts("").error).toBe("empty");
    expect(importContacts("Full name,Company\r\n").error).toBe("empty");
    const semi = importContacts("Ho_ten;Cong_ty\nAn;X\n");
    expect(semi.error).toBe("noName");
    expect(semi.ignoredCols).toEqual(["Ho_ten;Cong_ty"]);
  });

  it("reads Vietnamese headers, but not a folded đ", () => {
    const result = importContacts("Họ tên,Công ty,Chức danh,Email,Giai đoạn,Khu vực\nLò Mỹ Trâm,Hoa Sen,CEO,tram@x.vn,Won,Huế\n");
    expect(result.detected.filter((d) => d.found).map((d) => [d.src, d.dst])).toEqual([
      ["Họ tên", "Full name"],
      ["Công ty", "Company"],
      ["Chức danh", "Title"],
      ["Email", "Email"],
      ["Khu vực", "Region"],
    ]);
    expect(result.detected.find((d) => d.dst === "Stage")).toEqual({ src: "—", dst: "Stage", found: false });
    expect(result.ignoredCols).toEqual(["Giai đoạn"]);
    const [c] = result.contacts;
    expect(c).toMatchObject({ name: "Lò Mỹ Trâm", co: "Hoa Sen", title: "CEO", email: "tram@x.vn", location: "Huế", deal: "new", source: "Imported from file", init: "MT", tags: [] });
    expect(c.createdAt).toMatch(/^\d{2}\/\d{4}$/);
    expect(result.badStage).toBe(0);
  });

  it("maps stage cells in either language, and counts unknown ones", () => {
    const cells = ["Won", "won", "WON", "On hold", "Đã chốt", "Tạm hoãn", "Đang thương lượng", "khach moi", "nego", "", "Closed"];
    const result = importContacts(["Name,Stage", ...cells.map((s, i) => `P${i},${s}`)].join("\n"));
    expect(result.contacts.map((c) => c.deal)).toEqual(["won", "won", "won", "lost", "won", "lost", "nego", "new", "nego", "new", "new"]);
    expect(result.badStage).toBe(1);
  });

  it("skips rows without a name and splits tags at semicolons and commas", () => {
    const result = importContacts('Full name,Tags\n   ,x\nAn," a; b ,,c ;"\n\n');
    expect(result.skippedNoName).toBe(1);
    expect(result.contacts.map((c) => [c.name, c.tags])).toEqual([["An", ["a", "b", "c"]]]);
  });

  it("gives every contact of a batch its own id, even when the random part repeats", () => {
    // Same millisecond, and each random draw comes twice in a row.
    vi.spyOn(Date, "now").mockReturnValue(1_790_000_000_000);
    let draw = 0;
    vi.spyOn(Math, "random").mockImplementation(() => 0.05 + Math.floor(draw++ / 2) / 20);
    const result = importContacts(["Full name", "A", "B", "C", "D", "E"].join("\n"));
    vi.restoreAllMocks();
    expect(new Set(result.contacts.map((c) => c.id)).size).toBe(5);
    expect(result.contacts.every((c) => c.id.startsWith("c_"))).toBe(true);
  });

  it("reads back what it exported, formula-like cells included", () => {
    const original = [
      contact({ name: "=cmd|' /C calc'!A0", co: "Co, Ltd", title: "-Head", phone: "+84 90 000", email: "@me", deal: "won", source: "Google Ads", location: "Q1, HCMC", tags: ["=x", "VIP"], note: 'Said "yes"\non Monday\r\n\'=kept', assignee: "Linh", aiScore: "80", sample: true }),
      contact({ name: "Bình", deal: "lost", tags: [] }),
    ];
    const result = importContacts(contactsToCsv(original));
    expect(result.badStage + result.skippedNoName + result.ignoredCols.length).toBe(0);
    const carried = ["name", "co", "title", "phone", "email", "deal", "source", "location", "tags", "note"] as const;
    for (const [i, c] of result.contacts.entries()) {
      for (const field of carried) expect(c[field], field).toEqual(original[i][field]);
      expect(c).not.toHaveProperty("assignee");
      expect(c).not.toHaveProperty("aiScore");
      expect(c).not.toHaveProperty("sample");
      expect(c.timeline).toEqual([]);
    }
    expect(result.contacts[0].grad).not.toBe(original[0].grad);
  });
});
