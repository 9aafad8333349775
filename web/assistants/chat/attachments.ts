// Reading a file's text for the composer.
import { extractDocumentText } from "../../foundation/documents";
import type { FsEntry } from "../../foundation/host";
import { extensionOf } from "./drafts";
import type { ChatAttachment } from "./model";

export async function readAttachment(entry: FsEntry): Promise<ChatAttachment> {
  try {
    const result = await extractDocumentText(entry);
    return {
      name: entry.name,
      path: entry.path,
      content: result.ok ? result.text : "",
      ok: result.ok,
      reason: result.reason,
      truncated: result.truncated,
    };
  } catch {
    return { name: entry.name, path: entry.path, content: "", ok: false, reason: "error", truncated: false };
  }
}

/** A draft's file as a listing entry, so its text can be read again. */
export function draftEntry(file: { name: string; path: string }): FsEntry {
  return { name: file.name, path: file.path, is_dir: false, size: 0, modified: 0, ext: extensionOf(file.name) };
}

export function unreadAttachment(file: { name: string; path: string }): ChatAttachment {
  return { name: file.name, path: file.path, content: "", ok: false, truncated: false };
}
