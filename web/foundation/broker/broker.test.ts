// The broker client against the stand-in broker, over both transports.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { inferenceCost, SIGN_IN_CODE, standInAnswer, startBroker, tokenFor, type StandInBroker } from "../../e2e/broker/server.mjs";
import { httpPluginHandlers, installFakeHost, removeFakeHost, type FakeHost } from "../host/fakeHost";
import { fakeEncryption, fakeStore } from "../storage/fakeBackends";

type Broker = typeof import("./index");
type Storage = typeof import("../storage");

let broker: StandInBroker;
beforeAll(async () => {
  broker = await startBroker();
});
afterAll(() => broker.close());
beforeEach(() => localStorage.clear());
afterEach(async () => {
  removeFakeHost();
  vi.unstubAllGlobals();
  await fetch(`${broker.url}/__reset`, { method: "POST" });
});

const control = (rule: object) => fetch(`${broker.url}/__control`, { method: "POST", body: JSON.stringify(rule) });
const requests = async (): Promise<{ method: string; path: string; headers: Record<string, string>; body: any }[]> =>
  (await fetch(`${broker.url}/__requests`)).json();

async function load(origin = broker.url): Promise<Broker & Storage> {
  vi.stubGlobal("__BROKER_ORIGIN__", origin);
  vi.resetModules();
  return { ...(await import("../storage")), ...(await import("./index")) };
}

/** A desktop whose credential store is a map; the HTTP plug-in reaches the stand-in for real. */
function desktopHost(keychain: Map<string, string>): FakeHost {
  return installFakeHost({
    ...fakeEncryption(null).handlers,
    ...fakeStore().handlers,
    ...httpPluginHandlers(),
    keychain_get: ({ key }) => keychain.get(key as string) ?? null,
    keychain_set: ({ key, value }) => {
      keychain.set(key as string, value as string);
      return null;
    },
    keychain_delete: ({ key }) => {
      keychain.delete(key as string);
      return null;
    },
  });
}

async function signedIn(api: Broker, email = "ada@example.com") {
  await api.requestSignInCode(email);
  const user = await api.verifySignInCode(email, SIGN_IN_CODE);
  await vi.waitFor(async () => expect((await requests()).some((r) => r.path === "/api/v1/account/me")).toBe(true));
  return user;
}

function caught(promise: Promise<unknown>): Promise<any> {
  return promise.then(
    () => {
      throw new Error("expected a rejection");
    },
    (err) => err,
  );
}

describe("signing in", () => {
  it("takes a one-time code and keeps the token and the user", async () => {
    const api = await load();
    const settings: string[] = [];
    window.addEventListener("korvane:setting", (e) => settings.push((e as CustomEvent).detail.key));
    const user = await signedIn(api);
    expect(user).toMatchObject({ email: "ada@example.com", id: "user-1" });
    expect(await api.getSessionToken()).toBe(tokenFor("ada@example.com"));
    expect(await api.getSignedInUser()).toEqual(user);
    const [request, verify, me] = await requests();
    expect([request.method, request.path, request.body]).toEqual(["POST", "/api/v1/auth/otp/request", { email: "ada@example.com" }]);
    expect(request.headers["content-type"]).toBe("application/json");
    expect(verify.body).toEqual({ email: "ada@example.com", code: SIGN_IN_CODE });
    expect(me.headers.authorization).toBe(`Bearer ${tokenFor("ada@example.com")}`);
    await vi.waitFor(() => expect(settings.filter((k) => k === "auth.user").length).toBe(3));
  });

  it.each([
    ["/auth/otp/request", 429, undefined, "Too many requests — wait a minute and try again."],
    ["/auth/otp/request", 500, undefined, "Couldn't send the code (500)."],
    ["/auth/otp/verify", 401, undefined, "Invalid or expired code."],
    ["/auth/otp/verify", 503, undefined, "Sign in failed (503)."],
    ["/auth/otp/verify", 200, { user: { id: "u", email: "a@b.c" } }, "Sign in failed — no token returned."],
  ])("%s answered %i rejects with its sentence and stores nothing", async (path, status, body, message) => {
    const api = await load();
    await control({ path, status, body });
    const call = path === "/auth/otp/request" ? api.requestSignInCode("a@b.c") : api.verifySignInCode("a@b.c", "1");
    expect(await caught(call)).toEqual(new Error(message));
    expect(await api.getSessionToken()).toBeNull();
    expect(await api.getSignedInUser()).toBeNull();
  });

  it("refuses a wrong code", async () => {
    const api = await load();
    await expect(api.verifySignInCode("a@b.c", "000000")).rejects.toThrow(new Error("Invalid or expired code."));
  });

  it("falls back to the e-mail entered when the broker sends no user", async () => {
    const api = await load();
    await control({ path: "/auth/otp/verify", status: 200, body: { access_token: "t1" }, times: 1 });
    expect(await api.verifySignInCode("b@c.d", "1")).toEqual({ id: "", email: "b@c.d" });
  });
});

describe("the account", () => {
  it("is refreshed and changed only with a session, and fails quietly", async () => {
    const api = await load();
    expect(await api.refreshAccount()).toBeNull();
    expect(await api.updateAccount({ displayName: "Ada" })).toBe(false);
    await signedIn(api);
    expect(await api.updateAccount({ displayName: "Ada" })).toBe(true);
    expect(await api.getSignedInUser()).toMatchObject({ displayName: "Ada" });
    const patch = (await requests()).find((r) => r.method === "PATCH")!;
    expect(patch.body).toEqual({ displayName: "Ada" });
    await control({ path: "/account/me", status: 500 });
    expect(await api.refreshAccount()).toBeNull();
    expect(await api.updateAccount({ displayName: "B" })).toBe(false);
  });

  it("reads the wallet and claims the daily tokens once", async () => {
    const api = await load();
    await signedIn(api);
    const token = (await api.getSessionToken())!;
    expect(await api.readTokenBalance(token)).toEqual({ status: 200, body: { balance: 20000, canClaimDaily: true } });
    expect(await api.claimDailyTokens(token)).toEqual({ status: 200, body: { granted: 5000, wallet: { balance: 25000 } } });
    expect(await api.claimDailyTokens(token)).toEqual({ status: 409, body: null });
    expect(await api.readTokenBalance("stale")).toEqual({ status: 401, body: null });
  });
});

describe("askAi", () => {
  it("without a session rejects with AUTH_REQUIRED and sends nothing", async () => {
    const api = await load();
    const err = await caught(api.askAi({ question: "hi" }));
    expect(err).toBeInstanceOf(api.TovrelError);
    expect(err).toMatchObject({ name: "TovrelError", code: "AUTH_REQUIRED", message: "Sign in to use AI." });
    expect(await requests()).toEqual([]);
  });

  it("sends one inference and answers the whole result once", async () => {
    const api = await load();
    await signedIn(api);
    await api.setSetting("lang", "vi");
    const balances: unknown[] = [];
    window.addEventListener("korvane:balance", (e) => balances.push((e as CustomEvent).detail));
    const chunks: string[] = [];
    const request = {
      question: "What is VAT?",
      context: "Invoice 42",
      history: [
        { role: "user" as const, content: "earlier" },
        { role: "assistant" as const, content: "  " },
        { role: "assistant" as const, content: "reply" },
      ],
    };
    const result = await api.askAi(request, (t) => chunks.push(t));

    const sent = (await requests()).find((r) => r.path === "/api/v1/inference")!;
    expect(Object.keys(sent.body)).toEqual(["messages", "language"]);
    expect(sent.body.messages).toEqual([
      { role: "system", content: api.DEFAULT_SYSTEM_PROMPT },
      { role: "user", content: "earlier" },
      { role: "assistant", content: "reply" },
      { role: "user", content: "Context:\nInvoice 42" },
      { role: "user", content: "What is VAT?" },
    ]);
    const answer = standInAnswer(sent.body);
    expect(answer).toContain("What is VAT?");
    const cost = inferenceCost(sent.body.messages, answer);
    expect(result).toEqual({ answer, tokensSpent: cost, model: "standin-1", balance: 20000 - cost, routerReason: "stand-in" });
    expect(chunks).toEqual([answer]);
    expect(balances).toEqual([{ balance: 20000 - cost }]);
  });

  it.each([
    [{ question: "q", noLangRule: true, model: "m-2", system: "" }, ["messages", "model"], ""],
    [{ question: "q", context: "" }, ["messages", "language"], undefined],
  ])("builds the wire body of %j", async (request, keys, system) => {
    const api = await load();
    await signedIn(api);
    await api.askAi(request);
    const sent = (await requests()).find((r) => r.path === "/api/v1/inference")!;
    expect(Object.keys(sent.body)).toEqual(keys);
    expect(sent.body.messages).toEqual([
      { role: "system", content: system ?? api.DEFAULT_SYSTEM_PROMPT },
      { role: "user", content: "q" },
    ]);
    if (keys.includes("language")) expect(sent.body.language).toBe("en");
  });

  it.each([
    [402, "INSUFFICIENT_BALANCE", "Out of tokens — buy tokens or claim your daily grant."],
    [502, "NODE_UNAVAILABLE", "The AI node is unavailable right now — please retry."],
    [504, "NODE_TIMEOUT", "The AI node is warming up — please retry in a moment."],
  ])("turns status %i into %s", async (status, code, message) => {
    const api = await load();
    await signedIn(api);
    await control({ path: "/inference", status });
    expect(await caught(api.askAi({ question: "q" }))).toMatchObject({ name: "TovrelError", code, message });
    expect(await api.getSessionToken()).not.toBeNull();
  });

  it("signs out on a 401 before rejecting", async () => {
    const api = await load();
    await signedIn(api);
    await control({ path: "/inference", status: 401 });
    const err = await caught(api.askAi({ question: "q" }));
    expect(err).toMatchObject({ code: "AUTH_REQUIRED", message: "Your session expired — sign in again." });
    expect(await api.getSetting("auth.jwt", "x")).toBe("");
    expect(await api.getSetting("auth.user", "x")).toBeNull();
  });

  it.each([
    ["x".repeat(300), `Broker error 500 — ${"x".repeat(200)}`],
    [undefined, "Broker error 500"],
  ])("reports another status with the start of its body", async (body, message) => {
    const api = await load();
    await signedIn(api);
    await control({ path: "/inference", status: 500, body });
    const err = await caught(api.askAi({ question: "q" }));
    expect(err).not.toBeInstanceOf(api.TovrelError);
    expect(err.message).toBe(message);
  });

  it("answers a 2xx without usage as 0 tokens, and rejects a body that is not JSON", async () => {
    const api = await load();
    await signedIn(api);
    await control({ path: "/inference", status: 200, body: { message: { content: "" } }, times: 1 });
    const chunks: string[] = [];
    expect(await api.askAi({ question: "q" }, (t) => chunks.push(t))).toEqual({ answer: "", tokensSpent: 0, model: "" });
    expect(chunks).toEqual([]);
    await control({ path: "/inference", status: 200, body: "<html>", times: 1 });
    expect(await caught(api.askAi({ question: "q" }))).toBeInstanceOf(SyntaxError);
  });

  it("passes a stop through as an abort error", async () => {
    const api = await load();
    await signedIn(api);
    await control({ path: "/inference", hang: true });
    const stop = new AbortController();
    const pending = api.askAi({ question: "q" }, undefined, stop.signal);
    setTimeout(() => stop.abort(), 50);
    expect(await caught(pending)).toMatchObject({ name: "AbortError" });
  });

  it("reports an unreachable broker as BROKER_UNREACHABLE", async () => {
    localStorage.setItem("korvane:setting.auth.jwt", JSON.stringify("t"));
    const api = await load("http://127.0.0.1:1");
    expect(await caught(api.askAi({ question: "q" }))).toMatchObject({
      code: "BROKER_UNREACHABLE",
      message: api.BROKER_UNREACHABLE_MESSAGE,
    });
  });
});

describe("on the desktop", () => {
  it("keeps the token in the credential store and asks the broker through the HTTP plug-in", async () => {
    const keychain = new Map<string, string>();
    const host = desktopHost(keychain);
    const api = await load();
    await signedIn(api);
    expect(keychain.get("jwt")).toBe(tokenFor("ada@example.com"));
    expect(await api.getSetting("auth.jwt", "")).toBe("");
    const result = await api.askAi({ question: "from the desktop" });
    expect(result.answer).toContain("from the desktop");
    expect(host.argsOf("plugin:http|fetch").length).toBeGreaterThan(0);
  });

  it("moves a legacy token from the setting into the credential store once", async () => {
    const keychain = new Map<string, string>();
    const host = desktopHost(keychain);
    const api = await load();
    await api.setSetting("auth.jwt", "  legacy-token \n");
    expect(await api.getSessionToken()).toBe("legacy-token");
    expect(host.argsOf("keychain_set")).toEqual([{ key: "jwt", value: "legacy-token" }]);
    expect(await api.getSetting("auth.jwt", "x")).toBe("");
    expect(await api.getSessionToken()).toBe("legacy-token");
    expect(host.argsOf("keychain_set")).toHaveLength(1);
  });

  it("answers no token when the credential store fails", async () => {
    const host = desktopHost(new Map());
    host.handle({
      keychain_get: () => {
        throw "Couldn't access platform secure storage: locked";
      },
    });
    const api = await load();
    expect(await api.getSessionToken()).toBeNull();
  });

  it("reports a sign-out the credential store refuses, and counts a missing entry as signed out", async () => {
    const host = desktopHost(new Map([["jwt", "t"]]));
    const api = await load();
    await api.setSetting("auth.user", { id: "u", email: "a@b.c" });
    host.handle({
      keychain_delete: () => {
        throw "Platform secure storage failure: D-Bus error";
      },
    });
    await expect(api.signOut()).rejects.toThrow(new Error("Platform secure storage failure: D-Bus error"));
    expect(await api.getSignedInUser()).toEqual({ id: "u", email: "a@b.c" });
    host.handle({
      keychain_delete: () => {
        throw "No matching entry found in secure storage";
      },
    });
    await api.signOut();
    expect(await api.getSignedInUser()).toBeNull();
  });

  it("deletes the stored token on a 401 from inference", async () => {
    const keychain = new Map<string, string>();
    desktopHost(keychain);
    const api = await load();
    await signedIn(api);
    await control({ path: "/inference", status: 401 });
    await expect(api.askAi({ question: "q" })).rejects.toMatchObject({ code: "AUTH_REQUIRED" });
    expect(keychain.has("jwt")).toBe(false);
    expect(await api.getSignedInUser()).toBeNull();
  });
});
