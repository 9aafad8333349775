// Contacts as CSV: the export, a reader, and the import that recognises English and Vietnamese
// headers. Both sides share one column set, so an exported file imports back.
import { makeId } from "../foundation/format";
import { foldText } from "./filters";
import {
  IMPORTED_SOURCE,
  STAGE_COLUMNS,
  STAGE_LABELS,
  avatarGradient,
  contactInitials,
  crmMonthText,
  dropAbsent,
  type CrmContact,
  type DealStage,
} from "./records";
import { CRM_TEXTS } from "./texts";

export const EXPORT_COLUMNS = ["Full name", "Company", "Title", "Phone", "Email", "Stage", "Source", "Region", "Tags", "Notes"] as const;
export type CsvColumn = (typeof EXPORT_COLUMNS)[number];

export const IMPORT_COLUMN_ALIASES: Readonly<Record<CsvColumn, readonly string[]>> = {
  "Full name": ["Full name", "name", "fullname", "ho_ten", "hoten", "ho va ten", "ten"],
  Company: ["Company", "cong_ty", "congty", "cty", "cong ty"],
  Title: ["Title", "chuc_danh", "chucdanh", "chuc vu", "position", "job title"],
  Phone: ["Phone", "sdt", "so_dien_thoai", "dienthoai", "mobile", "dien thoai"],
  Email: ["Email", "mail", "e-mail"],
  Stage: ["Stage", "giai_doan", "giaidoan", "trang thai", "status", "deal"],
  Source: ["Source", "nguon", "nguon_khach", "lead source"],
  Region: ["Region", "khu_vuc", "khuvuc", "location", "dia chi", "diachi"],
  Tags: ["Tags", "the", "nhan", "tag", "labels"],
  Notes: ["Notes", "note", "ghi_chu", "ghichu", "ghi chu"],
};

export function normalizeHeader(text: string): string {
  return foldText(text.trim()).replace(/[_\-\s]/g, "");
}

/** Stage cells as the import reads them: English labels, stage ids and the Vietnamese labels. */
export const IMPORT_STAGE_MAP: ReadonlyMap<string, DealStage> = new Map(
  STAGE_COLUMNS.flatMap((stage) => [
    [normalizeHeader(STAGE_LABELS[stage]), stage],
    [normalizeHeader(stage), stage],
    [normalizeHeader(CRM_TEXTS.vi[`crm.stage.${stage}`]), stage],
  ]),
);

// A cell that a spreadsheet would run as a formula gets a leading apostrophe; so does one that
// already starts with apostrophes before such a character, so the import's stripping of one
// apostrophe gives every value back unchanged.
const FORMULA_LIKE = /^'*[=+\-@\t\r]/;
const ESCAPED_FORMULA = /^'+[=+\-@\t\r]/;

export function crmCsvCell(value: string | undefined): string {
  if (value === undefined) return "";
  const text = FORMULA_LIKE.test(value) ? `'${value}` : value;
  return /[",\n\r]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

function exportRow(c: CrmContact): (string | undefined)[] {
  return [c.name, c.co, c.title, c.phone, c.email, STAGE_LABELS[c.deal], c.source, c.location, c.tags.join("; "), c.note];
}

/** The CSV text without byte-order mark: CR LF between lines, none after the last. */
export function contactsToCsv(contacts: readonly CrmContact[]): string {
  return [EXPORT_COLUMNS.join(","), ...contacts.map((c) => exportRow(c).map(crmCsvCell).join(","))].join("\r\n");
}

export function parseCsv(text: string): string[][] {
  const rows: string[][] = [];
  let row: string[] = [];
  let cell = "";
  let quoted = false;
  const endRow = () => {
    row.push(cell);
    if (row.some((c) => c.trim() !== "")) rows.push(row);
    row = [];
    cell = "";
  };
  for (let i = 0; i < text.length; i++) {
    const ch = text[i];
    if (quoted) {
      if (ch === '"' && text[i + 1] === '"') {
        cell += '"';
        i++;
      } else if (ch === '"') quoted = false;
      else cell += ch;
    } else if (ch === '"') quoted = true;
    else if (ch === ",") {
      row.push(cell);
      cell = "";
    } else if (ch === "\n" || ch === "\r") {
      if (ch === "\r" && text[i + 1] === "\n") i++;
      endRow();
    } else cell += ch;
  }
  if (cell !== "" || row.length > 0) endRow();
  return rows;
}

export function findColumn(header: readonly string[], aliases: readonly string[]): number {
  const normalized = header.map(normalizeHeader);
  for (const alias of aliases) {
    const at = normalized.indexOf(normalizeHeader(alias));
    if (at >= 0) return at;
  }
  return -1;
}

export interface DetectedColumn {
  src: string;
  dst: CsvColumn;
  found: boolean;
}

export interface ImportResult {
  contacts: CrmContact[];
  detected: DetectedColumn[];
  ignoredCols: string[];
  skippedNoName: number;
  badStage: number;
  error?: "empty" | "noName";
}

/** A cell's value: one protective apostrophe dropped, then trimmed. */
function cellValue(raw: string | undefined): string {
  if (raw === undefined) return "";
  return (ESCAPED_FORMULA.test(raw) ? raw.slice(1) : raw).trim();
}

/** An id not yet used in this batch: many rows can be made within one millisecond. */
function uniqueId(used: Set<string>): string {
  let id = makeId("c");
  while (used.has(id)) id = makeId("c");
  used.add(id);
  return id;
}

export function importContacts(text: string): ImportResult {
  const rows = parseCsv(text);
  const result: ImportResult = { contacts: [], detected: [], ignoredCols: [], skippedNoName: 0, badStage: 0 };
  if (rows.length < 2) return { ...result, error: "empty" };

  const [header, ...body] = rows;
  const positions = {} as Record<CsvColumn, number>;
  for (const column of EXPORT_COLUMNS) {
    const at = findColumn(header, IMPORT_COLUMN_ALIASES[column]);
    positions[column] = at;
    result.detected.push(at >= 0 ? { src: header[at].trim(), dst: column, found: true } : { src: "—", dst: column, found: false });
  }
  const used = new Set(Object.values(positions));
  result.ignoredCols = header.flatMap((cell, at) => (!used.has(at) && cell.trim() ? [cell.trim()] : []));
  if (positions["Full name"] < 0) return { ...result, error: "noName" };

  const month = crmMonthText();
  const ids = new Set<string>();
  for (const cells of body) {
    const get = (column: CsvColumn) => (positions[column] < 0 ? "" : cellValue(cells[positions[column]]));
    const optional = (column: CsvColumn) => get(column) || undefined;
    const name = get("Full name");
    if (!name) {
      result.skippedNoName++;
      continue;
    }
    const stageCell = get("Stage");
    let deal: DealStage = "new";
    if (stageCell) {
      const known = IMPORT_STAGE_MAP.get(normalizeHeader(stageCell));
      if (known) deal = known;
      else result.badStage++;
    }
    const contact: CrmContact = dropAbsent({
      id: uniqueId(ids),
      init: contactInitials(name),
      grad: avatarGradient(name),
      name,
      co: get("Company"),
      title: optional("Title"),
      phone: optional("Phone"),
      email: optional("Email"),
      location: optional("Region"),
      source: get("Source") || IMPORTED_SOURCE,
      deal,
      tags: get("Tags")
        .split(/[;,]/)
        .map((tag) => tag.trim())
        .filter(Boolean),
      note: optional("Notes"),
      createdAt: month,
      timeline: [],
    });
    result.contacts.push(contact);
  }
  return result;
}
