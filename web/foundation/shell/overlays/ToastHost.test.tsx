import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ToastHost } from "./ToastHost";

const toast = (detail: unknown) =>
  act(() => {
    window.dispatchEvent(new CustomEvent("korvane:toast", { detail }));
  });
const advance = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));
const shown = () => screen.queryAllByText(/./, { selector: ".toast-title, .toast-body" }).map((el) => el.textContent);

describe("ToastHost", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("shows toasts together, oldest on top, each for 5 s", async () => {
    const { container } = render(<ToastHost />);
    expect(container).toBeEmptyDOMElement();
    await toast({ title: "Saved", body: "All good" });
    await advance(1000);
    await toast({ title: "Second", body: "Later" });
    expect(shown()).toEqual(["Saved", "All good", "Second", "Later"]);
    await advance(3999);
    expect(shown()).toEqual(["Saved", "All good", "Second", "Later"]);
    await advance(1);
    expect(shown()).toEqual(["Second", "Later"]);
    await advance(1000);
    expect(container).toBeEmptyDOMElement();
  });

  it.each([
    ["a title alone", { title: "Only title", body: "" }, ["Only title"], ".toast-title"],
    ["a body alone", { body: "Only body" }, ["Only body"], ".toast-body"],
    ["no detail", null, [], null],
  ])("shows %s", async (_, detail, texts, selector) => {
    const { container } = render(<ToastHost />);
    await toast(detail);
    expect(container.querySelectorAll(".toast-item")).toHaveLength(1);
    expect(shown()).toEqual(texts);
    if (selector) expect(container.querySelector(selector)).not.toBeNull();
  });
});
