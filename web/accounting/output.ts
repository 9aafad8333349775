const HTML_ESCAPES: Record<string, string> = { "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "'": "&#39;" };

export function escapeHtml(value: unknown): string {
  return String(value ?? "").replace(/[&<>"']/g, (ch) => HTML_ESCAPES[ch]);
}

/**
 * One CSV cell. A text that a spreadsheet would take for a formula gets a leading apostrophe;
 * numbers are left alone. A quote, comma, line feed or carriage return makes the cell quoted.
 */
export function csvCell(value: unknown): string {
  let text = String(value ?? "");
  if (typeof value === "string" && /^[=+\-@\t\r]/.test(text)) text = `'${text}`;
  return /["\n\r,]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

/** Lines joined by LF, after a byte-order mark, with no line feed at the end. */
export function csvText(lines: string[]): string {
  return `\uFEFF${lines.join("\n")}`;
}

export function csvRow(cells: unknown[]): string {
  return cells.map(csvCell).join(",");
}

/** One line for a CSV cell: line breaks become spaces. */
export function oneLine(text: string): string {
  return text.replace(/\r?\n/g, " ");
}

export function fileSlug(text: string): string {
  const slug = String(text ?? "")
    .normalize("NFD")
    .replace(/[\u0300-\u036f]/g, "")
    .replace(/[đĐ]/g, "d")
    .replace(/[^A-Za-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "")
    .toLowerCase();
  return slug || "untitled";
}
