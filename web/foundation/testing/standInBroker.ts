// Test support: the stand-in broker on 127.0.0.1 for one test file. Never imported by the app.
import { afterAll, beforeAll, beforeEach, vi } from "vitest";
import { SIGN_IN_CODE, startBroker, tokenFor, type StandInBroker } from "../../e2e/broker/server.mjs";
import { BROKER_API_BASE, verifySignInCode } from "../broker";

export { SIGN_IN_CODE, tokenFor };

/** The e-mail the tests sign in with. */
export const TEST_EMAIL = "owner@example.com";

/** A request the stand-in logged, as the AI tests read it back. */
export interface LoggedInference {
  method: string;
  path: string;
  body: { messages: { role: string; content: string }[]; language?: string; model?: string };
}

/**
 * Starts the stand-in broker for the calling test file, points the page's fetch at it, and clears
 * local storage and the broker's rules and log before each test. Hooks the caller registers after
 * this call run after these.
 */
export function useStandInBroker() {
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
    /** A session through the broker client, kept where the app keeps it. */
    signIn: async () => {
      await verifySignInCode(TEST_EMAIL, SIGN_IN_CODE);
    },
    /** Has the stand-in open the account, storing no session: for a fake host that hands out tokenFor(email). */
    registerAccount: async (email = TEST_EMAIL) => {
      await realFetch(`${broker.url}/api/v1/auth/otp/verify`, {
        method: "POST",
        headers: { "content-type": "application/json" },
        body: JSON.stringify({ email, code: SIGN_IN_CODE }),
      });
    },
    /** {method?, path, status?, body?, hang?, times?}: see the stand-in's control interface. */
    rule: (rule: object) =>
      realFetch(`${broker.url}/__control`, {
        method: "POST",
        headers: { "content-type": "application/json" },
        body: JSON.stringify(rule),
      }),
    /** The inference requests the stand-in received, oldest first. */
    inferences: async () =>
      ((await (await realFetch(`${broker.url}/__requests`)).json()) as LoggedInference[]).filter((r) =>
        r.path.endsWith("/inference"),
      ),
  };
}
