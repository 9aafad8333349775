// Loaded on the first workbook only.
import { read, utils } from "@e965/xlsx";
import { EXCERPT_LIMIT } from "./clip";

/** Each sheet in order as "# name", its CSV and a blank line, until the excerpt is full. */
export function workbookText(bytes: Uint8Array): string {
  const book = read(bytes, { type: "array" });
  let text = "";
  for (const name of book.SheetNames) {
    const sheet = book.Sheets[name];
    if (!sheet) continue;
    text += `# ${name}\n${utils.sheet_to_csv(sheet)}\n\n`;
    if (text.length > EXCERPT_LIMIT) break;
  }
  return text;
}
