// Test support: a view inside the real language and token providers, on the browser-mode storage,
// talking to the stand-in broker on 127.0.0.1.
import { configure, render } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterAll, beforeAll, beforeEach, vi } from "vitest";
import { SIGN_IN_CODE, startBroker, type StandInBroker } from "../../e2e/broker/server.mjs";
import { BROKER_API_BASE, verifySignInCode } from "../../foundation/broker";
import { I18nProvider } from "../../foundation/i18n";
import { TokenProvider } from "../../foundation/tokens";

export function renderWithProviders(ui: ReactNode) {
  return render(
    <I18nProvider>
      <TokenProvider>{ui}</TokenProvider>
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

export interface LoggedInference {
  path: string;
  body: { messages: { role: string; content: string }[]; language?: string; model?: string };
}

/**
 * Starts the stand-in broker for the calling test file, points the page's fetch at it and clears
 * storage and the broker before each test. Call `signIn` to have a session.
 */
export function useStandInBroker() {
  // A full run loads many suites at once; the first render of a view can then take seconds.
  vi.setConfig({ testTimeout: 20_000 });
  configure({ asyncUtilTimeout: 5_000 });
  const realFetch = globalThis.fetch;
  let broker: StandInBroker;
  beforeAll(async () => {
    broker = await startBroker({ port: 0 });
    vi.stubGlobal("fetch", (url: string, init?: RequestInit) =>
      realFetch(String(url).replace(BROKER_API_BASE, `${broker.url}/api/v1`), init),
    );
  });
  afterAll(async () => {
    vi.unstubAllGlobals();
    await broker.close();
  });
  beforeEach(async () => {
    localStorage.clear();
    await realFetch(`${broker.url}/__reset`, { method: "POST" });
  });
  return {
    signIn: () => verifySignInCode("owner@example.com", SIGN_IN_CODE),
    /** {method?, path, status?, body?, hang?, times?}: see the stand-in's control interface. */
    rule: (rule: object) =>
      realFetch(`${broker.url}/__control`, { method: "POST", body: JSON.stringify(rule) }),
    inferences: async () =>
      ((await (await realFetch(`${broker.url}/__requests`)).json()) as LoggedInference[]).filter((r) =>
        r.path.endsWith("/inference"),
      ),
  };
}
