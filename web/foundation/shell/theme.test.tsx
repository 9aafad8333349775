import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setSetting } from "../storage";
import { applyTheme, nextTheme } from "./theme";
import { ThemeButton } from "./ThemeButton";

const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));
const root = document.documentElement;

function prefersLight(light: boolean | "fails") {
  vi.stubGlobal("matchMedia", (query: string) => {
    if (light === "fails") throw new Error("no media queries");
    return { matches: light && query === "(prefers-color-scheme: light)" };
  });
}

beforeEach(() => {
  localStorage.clear();
  root.removeAttribute("data-theme");
  root.classList.remove("reduce-motion");
});
afterEach(() => vi.unstubAllGlobals());

describe("theme button", () => {
  it("cycles dark, light, system and stores each", async () => {
    render(<ThemeButton />);
    await settle();
    const button = screen.getByRole("button");
    expect(button).toHaveAttribute("title", "Theme: Dark");
    for (const [label, stored] of [
      ["Theme: Light", "light"],
      ["Theme: System", "system"],
      ["Theme: Dark", "dark"],
    ]) {
      fireEvent.click(button);
      expect(button).toHaveAttribute("title", label);
      await settle();
      expect(localStorage.getItem("korvane:setting.theme")).toBe(JSON.stringify(stored));
    }
  });

  it.each([
    ["dark", "light"],
    ["light", "system"],
    ["system", "dark"],
    ["purple", "dark"],
    [undefined, "dark"],
  ])("moves from %j to %s", (current, next) => {
    expect(nextTheme(current)).toBe(next);
  });
});

describe("applyTheme", () => {
  it.each([
    ["dark", true, null],
    ["light", false, "light"],
    ["system", true, "light"],
    ["system", false, null],
    ["system", "fails", null],
  ] as const)("theme %s with a light system preference %s sets data-theme %s", async (theme, light, attribute) => {
    prefersLight(light);
    localStorage.setItem("korvane:setting.theme", JSON.stringify(theme));
    root.setAttribute("data-theme", "light");
    await applyTheme();
    expect(root.getAttribute("data-theme")).toBe(attribute);
  });

  it("sets and clears the reduce-motion class when the setting changes", async () => {
    await setSetting("ui.reduceMotion", true);
    await applyTheme();
    expect(root).toHaveClass("reduce-motion");
    await setSetting("ui.reduceMotion", false);
    await applyTheme();
    expect(root).not.toHaveClass("reduce-motion");
  });
});
