import type { FsEntry } from "../host";
import { clip } from "./clip";
import { isExtractable, NON_TEXT_IMAGE_EXTS, TEXT_EXTS } from "./extensions";
import { readFileBytes, readHostText } from "./read";

export type ExtractKind = "image" | "text" | "docx" | "pdf" | "xlsx" | "binary";
export type ExtractReason = "image" | "empty" | "scan" | "legacy-doc" | "binary" | "error";

export interface ExtractResult {
  /** The excerpt, trimmed; empty when not ok. */
  text: string;
  /** The text was cut to the excerpt limit. */
  truncated: boolean;
  ok: boolean;
  /** Only when not ok. */
  reason?: ExtractReason;
  kind: ExtractKind;
}

const failure = (reason: ExtractReason, kind: ExtractKind): ExtractResult => ({
  text: "",
  truncated: false,
  ok: false,
  reason,
  kind,
});

/** An excerpt of raw text, or the reason there is none. */
function fromText(raw: string, kind: ExtractKind, emptyReason: ExtractReason): ExtractResult {
  const { text, truncated } = clip(raw);
  return text ? { text, truncated, ok: true, kind } : failure(emptyReason, kind);
}

async function extractReadable(ext: string, path: string): Promise<ExtractResult> {
  if (TEXT_EXTS.has(ext)) return fromText(await readHostText(path), "text", "empty");
  if (ext === "docx") {
    const { docxText } = await import("./docx");
    return fromText(await docxText(await readFileBytes(path)), "docx", "empty");
  }
  if (ext === "pdf") {
    const { pdfText } = await import("./pdf");
    return fromText(await pdfText(await readFileBytes(path)), "pdf", "scan");
  }
  // xlsx or xls
  const { workbookText } = await import("./workbook");
  return fromText(workbookText(await readFileBytes(path)), "xlsx", "empty");
}

/** The text of a file for use as AI context, or why there is none. Never rejects. */
export async function extractDocumentText(entry: FsEntry): Promise<ExtractResult> {
  const ext = entry.ext.toLowerCase();
  if (NON_TEXT_IMAGE_EXTS.has(ext)) return failure("image", "image");
  if (ext === "doc") return failure("legacy-doc", "binary");
  if (!isExtractable(ext)) return failure("binary", "binary");
  try {
    return await extractReadable(ext, entry.path);
  } catch {
    return failure("error", "binary");
  }
}
