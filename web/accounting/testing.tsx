// Test support: the view inside the real language and token providers, on the browser-mode
// storage (local storage under "korvane:").
import { render } from "@testing-library/react";
import { I18nProvider } from "../foundation/i18n";
import { TokenProvider } from "../foundation/tokens";
import { AccountingView } from "./AccountingView";

export function renderView() {
  return render(
    <I18nProvider>
      <TokenProvider>
        <AccountingView />
      </TokenProvider>
    </I18nProvider>,
  );
}

export function stored<T = unknown>(key: string): T | null {
  const text = localStorage.getItem(`korvane:${key}`);
  return text === null ? null : (JSON.parse(text) as T);
}

export function store(key: string, value: unknown): void {
  localStorage.setItem(`korvane:${key}`, JSON.stringify(value));
}

export const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
