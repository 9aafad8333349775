// What kind of item an entry is, and the small labels derived from it.
import { TEXT_EXTS } from "../foundation/documents";
import type { FsEntry } from "../foundation/host";

export type FileKind = "folder" | "pdf" | "doc" | "xls" | "img" | "txt" | "file";

export const DOC_EXTS: ReadonlySet<string> = new Set(["doc", "docx", "rtf", "odt", "pages"]);
export const SHEET_EXTS: ReadonlySet<string> = new Set(["xls", "xlsx", "csv", "ods", "numbers", "tsv"]);
export const IMAGE_EXTS: ReadonlySet<string> = new Set([
  "png", "jpg", "jpeg", "gif", "webp", "svg", "bmp", "ico", "heic", "heif", "tif", "tiff", "avif",
]);

/** The first matching test wins, so csv and tsv are spreadsheets and svg an image. */
export function fileKind(entry: Pick<FsEntry, "is_dir" | "ext">): FileKind {
  if (entry.is_dir) return "folder";
  const ext = entry.ext;
  if (ext === "pdf") return "pdf";
  if (DOC_EXTS.has(ext)) return "doc";
  if (SHEET_EXTS.has(ext)) return "xls";
  if (IMAGE_EXTS.has(ext)) return "img";
  if (TEXT_EXTS.has(ext)) return "txt";
  return "file";
}

export function isTextExt(ext: string): boolean {
  return TEXT_EXTS.has(ext);
}

/** The extension as a short upper-case badge; "" for folders and files without one. */
export function extBadge(entry: Pick<FsEntry, "is_dir" | "ext">): string {
  if (entry.is_dir || !entry.ext) return "";
  return entry.ext.toUpperCase().slice(0, 4);
}

export function badgeClassOf(kind: FileKind): "pdf" | "doc" | "xls" | "gen" {
  return kind === "pdf" || kind === "doc" || kind === "xls" ? kind : "gen";
}
