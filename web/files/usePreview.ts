import { useCallback, useRef, useState } from "react";
import { extractDocumentText } from "../foundation/documents";
import { readTextFile, type FsEntry } from "../foundation/host";
import { isTextExt } from "./kinds";

export const PREVIEW_TEXT_BYTES = 60000;
export const EXTRACTED_PREVIEW_EXTS: ReadonlySet<string> = new Set(["docx", "xlsx", "xls"]);

/** The quick look's entry and text. A read that ends after another file was opened is dropped. */
export function usePreview() {
  const [previewed, setPreviewed] = useState<FsEntry | null>(null);
  const [text, setText] = useState("");
  const [reading, setReading] = useState(false);
  const generation = useRef(0);

  const openPreview = useCallback((entry: FsEntry) => {
    const mine = ++generation.current;
    setPreviewed(entry);
    setText("");
    setReading(false);
    if (entry.is_dir) return;
    const ext = entry.ext.toLowerCase();
    let read: Promise<string> | null = null;
    if (isTextExt(ext)) read = readTextFile(entry.path, PREVIEW_TEXT_BYTES);
    else if (EXTRACTED_PREVIEW_EXTS.has(ext)) read = extractDocumentText(entry).then((r) => (r.ok ? r.text : ""));
    if (!read) return;
    setReading(true);
    void read.then((answer) => {
      if (mine !== generation.current) return;
      setText(answer);
      setReading(false);
    });
  }, []);

  const closePreview = useCallback(() => {
    generation.current++;
    setPreviewed(null);
    setText("");
    setReading(false);
  }, []);

  return { previewed, previewText: text, reading, openPreview, closePreview };
}
