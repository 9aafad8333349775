// Loaded on the first PDF only: PDF.js is large. The legacy build carries the polyfills that the
// web view may lack; its parser runs in the worker that ships with it.
import { GlobalWorkerOptions, VerbosityLevel, getDocument } from "pdfjs-dist/legacy/build/pdf.mjs";
import workerUrl from "pdfjs-dist/legacy/build/pdf.worker.min.mjs?url";
import { EXCERPT_LIMIT } from "./clip";

GlobalWorkerOptions.workerSrc = workerUrl;

const MAX_PAGES = 40;

/** The text layer of the first pages, each page's items joined by spaces, pages by a blank line. */
export async function pdfText(bytes: Uint8Array): Promise<string> {
  const task = getDocument({ data: bytes, verbosity: VerbosityLevel.ERRORS });
  try {
    const doc = await task.promise;
    const last = Math.min(doc.numPages, MAX_PAGES);
    let text = "";
    for (let number = 1; number <= last; number++) {
      const content = await (await doc.getPage(number)).getTextContent();
      text += content.items.map((item) => ("str" in item ? item.str : "")).join(" ") + "\n\n";
      if (text.length > EXCERPT_LIMIT) break;
    }
    return text;
  } finally {
    await task.destroy();
  }
}
