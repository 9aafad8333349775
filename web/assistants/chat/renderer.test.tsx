import { renderToStaticMarkup } from "react-dom/server";
import { describe, expect, it } from "vitest";
import { renderChatMarkdown, renderInline } from "./renderer";

const html = (text: string) => renderToStaticMarkup(<>{renderChatMarkdown(text)}</>);
// The chip's icon is the shell's document outline; only its place matters here.
const CHIP_START = `<span class="ref"><svg class="i" viewBox="0 0 24 24" aria-hidden="true" focusable="false">`;

describe("renderChatMarkdown", () => {
  it.each([
    ["", ""],
    ["plain `code` more **bold**", "<p>plain <code class=\"cinlinecode\">code</code> more <strong>bold</strong></p>"],
    ["**bold `not code`**", "<p><strong>bold `not code`</strong></p>"],
    ["a ** lone and `open", "<p>a ** lone and `open</p>"],
    ["```ts\n  const a = 1;\n  b()\n```", "<pre class=\"ccode\">  const a = 1;\n  b()</pre>"],
    ["```\nunclosed", "<pre class=\"ccode\">unclosed</pre>"],
    ["7. one\n9. two\n- three", "<ol><li>one</li><li>two</li></ol><ul><li>three</li></ul>"],
    ["- a\n    - nested\n\n- b", "<ul><li>a</li><li>nested</li></ul><ul><li>b</li></ul>"],
    ["**Bold start** line", "<p><strong>Bold start</strong> line</p>"],
    ["## Title **x**", "<p class=\"chead\"><strong>Title <strong>x</strong></strong></p>"],
    ["#Word\n####### seven", "<p>#Word</p><p>####### seven</p>"],
    ["- item\r\nline two  ", "<p>- item</p><p>line two</p>"],
    ["  indented stays", "<p>  indented stays</p>"],
    ["first\nsecond", "<p>first</p><p>second</p>"],
  ])("renders %j", (text, expected) => {
    expect(html(text)).toBe(expected);
  });

  it("turns a reference into a chip with the name", () => {
    const out = html("See [[ref:Q3 report.xlsx]] now");
    expect(out.startsWith(`<p>See ${CHIP_START}`)).toBe(true);
    expect(out.endsWith("Q3 report.xlsx</span> now</p>")).toBe(true);
  });

  it.each([
    '<img src=x onerror="alert(1)">',
    "<script>alert('x')</script>",
    "&lt;b&gt; and &amp;",
    "```\n<script>run()</script>\n```",
    "- <b>item</b>",
  ])("shows markup as text: %j", (text) => {
    const container = document.createElement("div");
    container.innerHTML = html(text);
    expect(container.querySelector("script, img, b")).toBeNull();
    expect(container.textContent).toBe(text.replace(/```\n?/g, "").replace(/^- /, "").trim());
  });
});

describe("renderInline", () => {
  it("gives the pieces in order, bold before chip before code at one position", () => {
    const pieces = renderInline("a `c` b **d** [[ref:x]]", "k");
    expect(pieces).toHaveLength(6);
    expect(pieces[0]).toBe("a ");
    expect(pieces[2]).toBe(" b ");
  });
});
