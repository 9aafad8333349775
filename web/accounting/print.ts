import { invoiceHtml } from "./documentOutput";
import type { Invoice } from "./documents";

/**
 * Prints an HTML page through a hidden frame and the web view's own print dialog (on Linux the
 * web view's print operation). The frame is sandboxed without scripts: the page is built from
 * record texts, so nothing in it may run; same-origin lets this page write into the frame, and
 * modals let the frame open the print dialog.
 */
export function printHtml(html: string): void {
  const frame = document.createElement("iframe");
  frame.setAttribute("aria-hidden", "true");
  frame.setAttribute("sandbox", "allow-same-origin allow-modals");
  frame.style.cssText = "position:fixed;right:0;bottom:0;width:0;height:0;border:0";
  document.body.appendChild(frame);

  const remove = () => frame.remove();
  const removeLater = () => window.setTimeout(remove, 600);

  const doc = frame.contentDocument;
  if (!doc) {
    remove();
    return;
  }
  doc.open();
  doc.write(html);
  doc.close();

  const win = frame.contentWindow;
  if (!win) {
    removeLater();
    return;
  }
  win.addEventListener("afterprint", removeLater);
  window.setTimeout(() => {
    win.focus();
    win.print();
    window.setTimeout(remove, 2000);
  }, 180);
}

export function printDocument(doc: Invoice): void {
  printHtml(invoiceHtml(doc));
}
