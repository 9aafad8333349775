// Test support: the view inside the real language and token providers, on the browser-mode
// storage (local storage under "korvane:").
import { act, render, screen } from "@testing-library/react";
import { I18nProvider } from "../foundation/i18n";
import { TokenProvider } from "../foundation/tokens";
import { EmailView } from "./EmailView";

export function renderView() {
  return render(
    <I18nProvider>
      <TokenProvider>
        <EmailView />
      </TokenProvider>
    </I18nProvider>,
  );
}

/** Renders the view and lets its lists and settings load. */
export async function openView() {
  const view = renderView();
  await screen.findByRole("button", { name: "Compose" });
  await act(() => sleep(30));
  return view;
}

export function stored<T = unknown>(key: string): T | null {
  const text = localStorage.getItem(`korvane:${key}`);
  return text === null ? null : (JSON.parse(text) as T);
}

export function store(key: string, value: unknown): void {
  localStorage.setItem(`korvane:${key}`, JSON.stringify(value));
}

export const storedSetting = <T = unknown,>(name: string) => stored<T>(`setting.${name}`);
export const storeSetting = (name: string, value: unknown) => store(`setting.${name}`, value);

export const rowIds = () => [...document.querySelectorAll(".mrow")].map((el) => el.getAttribute("data-id"));
export const readingSubject = () => document.querySelector(".rdhead h2")?.textContent ?? null;
export const toastText = () => document.querySelector(".emailtoast")?.textContent ?? "";
export const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
