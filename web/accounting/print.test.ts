import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { printHtml } from "./print";
import { transactionsReportHtml } from "./reportOutput";

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  document.body.innerHTML = "";
});

describe("printing through a hidden frame", () => {
  it("writes the page into a sandboxed frame that runs no scripts, prints, then removes it", () => {
    const html = transactionsReportHtml([
      { id: "1", date: "1/1/2026", party: "<script>parent.hacked=1</script>", kind: "in", amount: 5, category: "Shipping", taxRate: 0, status: "ok" },
    ]);
    const print = vi.fn();
    const appendChild = document.body.appendChild.bind(document.body);
    vi.spyOn(document.body, "appendChild").mockImplementationOnce((node) => {
      const added = appendChild(node);
      (node as HTMLIFrameElement).contentWindow!.print = print;
      return added;
    });

    printHtml(html);
    const frame = document.querySelector("iframe")!;
    expect(frame.getAttribute("aria-hidden")).toBe("true");
    expect(frame.getAttribute("sandbox")!.split(" ")).not.toContain("allow-scripts");
    const doc = frame.contentDocument!;
    expect(doc.querySelector("h1")!.textContent).toBe("Transactions report");
    expect(doc.querySelector("script")).toBeNull();
    expect(doc.body.textContent).toContain("<script>parent.hacked=1</script>");

    vi.advanceTimersByTime(179);
    expect(print).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(print).toHaveBeenCalledOnce();
    vi.advanceTimersByTime(2000);
    expect(document.querySelector("iframe")).toBeNull();
  });
});
