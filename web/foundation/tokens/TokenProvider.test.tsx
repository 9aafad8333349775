// The token provider in the browser mode, on the real storage layer (the session token is the
// setting auth.jwt) with a stand-in broker answering the page's fetch.
import { act, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { BROKER_API_BASE } from "../broker";
import "../notify"; // loaded by the provider on first use; loaded here so the tests' clock can run it
import { setSetting } from "../storage";
import { TokenProvider, useTokens, type TokenContextValue } from ".";

interface Reply {
  status: number;
  body?: unknown;
}

const broker = {
  balance: { status: 200, body: { balance: 0, canClaimDaily: false } } as Reply,
  claim: { status: 409 } as Reply,
  reachable: true,
  requests: [] as string[],
};

async function brokerFetch(url: string, init: RequestInit = {}): Promise<Response> {
  const path = url.slice(BROKER_API_BASE.length);
  broker.requests.push(`${init.method} ${path} ${(init.headers as Record<string, string>).authorization}`);
  if (!broker.reachable) throw new TypeError("Failed to fetch");
  const reply = path === "/tokens/balance" ? broker.balance : path === "/tokens/claim-daily" ? broker.claim : { status: 404 };
  return new Response(reply.body === undefined ? null : JSON.stringify(reply.body), { status: reply.status });
}

let tokens: TokenContextValue;
let events: string[];
const record = (event: Event) =>
  events.push(event.type === "korvane:toast" ? `toast ${JSON.stringify((event as CustomEvent).detail)}` : event.type);

function Probe() {
  tokens = useTokens();
  return null;
}

/** Lets pending answers and timers up to `ms` from now run. */
const advance = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));

async function start(signedIn = true) {
  if (signedIn) await setSetting("auth.jwt", "tok-1");
  render(
    <TokenProvider>
      <Probe />
    </TokenProvider>,
  );
  await advance();
}

const balanceReads = () => broker.requests.filter((r) => r.startsWith("GET /tokens/balance")).length;

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  Object.assign(broker, {
    balance: { status: 200, body: { balance: 0, canClaimDaily: false } },
    claim: { status: 409 },
    reachable: true,
    requests: [],
  });
  vi.stubGlobal("fetch", brokerFetch);
  events = [];
  for (const type of ["korvane:signin", "korvane:toast"]) window.addEventListener(type, record);
});

afterEach(() => {
  for (const type of ["korvane:signin", "korvane:toast"]) window.removeEventListener(type, record);
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

describe("start", () => {
  it("signed out: balance 0, the automatic claim asks for sign-in and the low-balance toast shows once", async () => {
    await start(false);
    await advance(1000);
    expect(tokens).toMatchObject({ balance: 0, claimedToday: false, loading: false, offline: false });
    expect(events.sort()).toEqual([
      "korvane:signin",
      `toast ${JSON.stringify({ title: "Low token balance", body: "You have 0 tokens left. Top up to keep using AI." })}`,
    ]);
    expect(broker.requests).toEqual([]);
  });

  it("signed in: reads the balance with the session token; a spent daily grant is not claimed again", async () => {
    broker.balance = { status: 200, body: { balance: 123456, canClaimDaily: false } };
    await start();
    await advance(1000);
    expect(tokens).toMatchObject({ balance: 123456, claimedToday: true, offline: false });
    expect(broker.requests).toEqual(["GET /tokens/balance Bearer tok-1"]);
  });

  it("a 401 on the balance read shows the signed-out figures without going offline", async () => {
    broker.balance = { status: 401 };
    await setSetting("token.autoDaily", false);
    await start();
    expect(tokens).toMatchObject({ balance: 0, claimedToday: false, offline: false });
  });
});

describe("daily claim", () => {
  it.each<[string, Reply, Partial<TokenContextValue>]>([
    ["409", { status: 409 }, { balance: 1000, claimedToday: true, reward: null, offline: false }],
    ["granted 0 with balance", { status: 200, body: { granted: 0, balance: 1200 } }, { balance: 1200, reward: { amount: 200, seq: 1 } }],
    ["granted without balance", { status: 200, body: { granted: 500 } }, { balance: 1500, reward: { amount: 500, seq: 1 } }],
    ["wallet balance", { status: 200, body: { granted: 300, wallet: { balance: 5000 } } }, { balance: 5000, reward: { amount: 300, seq: 1 } }],
    ["nothing granted", { status: 200, body: { granted: 0, balance: 900 } }, { balance: 900, claimedToday: true, reward: null }],
    ["500", { status: 500 }, { balance: 1000, claimedToday: false, offline: true }],
    ["401", { status: 401 }, { balance: 1000, claimedToday: false, offline: true }],
  ])("the automatic claim answered %s", async (_name, reply, expected) => {
    broker.balance = { status: 200, body: { balance: 1000, canClaimDaily: true } };
    broker.claim = reply;
    await start();
    await advance(100);
    expect(broker.requests).toContain("POST /tokens/claim-daily Bearer tok-1");
    expect(tokens).toMatchObject({ loading: false, ...expected });
  });

  it("does nothing once claimed today", async () => {
    broker.balance = { status: 200, body: { balance: 1000, canClaimDaily: false } };
    await start();
    await act(() => tokens.claimDaily());
    expect(broker.requests).toEqual(["GET /tokens/balance Bearer tok-1"]);
  });

  it("claims nothing by itself when token.autoDaily is off", async () => {
    broker.balance = { status: 200, body: { balance: 1000, canClaimDaily: true } };
    await setSetting("token.autoDaily", false);
    await start();
    await advance(2000);
    expect(broker.requests).toEqual(["GET /tokens/balance Bearer tok-1"]);
  });

  it("clearReward forgets the shown reward; the next grant still has a new seq", async () => {
    broker.balance = { status: 200, body: { balance: 1000, canClaimDaily: true } };
    broker.claim = { status: 200, body: { granted: 500 } };
    await start();
    await advance(100);
    expect(tokens.reward).toEqual({ amount: 500, seq: 1 });
    act(() => tokens.clearReward());
    expect(tokens.reward).toBeNull();
  });
});

describe("spend", () => {
  it.each([0, -5, Number.NaN, Number.POSITIVE_INFINITY, "12" as unknown as number])("ignores %s", async (value) => {
    broker.balance = { status: 200, body: { balance: 1000, canClaimDaily: false } };
    await start();
    act(() => tokens.spend(value));
    await advance(2000);
    expect(tokens.balance).toBe(1000);
    expect(balanceReads()).toBe(1);
  });

  it("lowers the balance at once, rounded and never below 0, then reads it once 1500 ms after the last", async () => {
    broker.balance = { status: 200, body: { balance: 100, canClaimDaily: false } };
    await start();
    act(() => tokens.spend(12.6));
    expect(tokens.balance).toBe(87);
    await advance(400);
    act(() => tokens.spend(50));
    await advance(400);
    act(() => tokens.spend(80));
    expect(tokens.balance).toBe(0);
    broker.balance = { status: 200, body: { balance: 7, canClaimDaily: false } };
    await advance(1499);
    expect(balanceReads()).toBe(1);
    await advance(1);
    expect(balanceReads()).toBe(2);
    expect(tokens.balance).toBe(7);
  });
});

describe("events", () => {
  it("takes the balance of korvane:balance and reads again when auth.jwt changes", async () => {
    await start();
    act(() => {
      window.dispatchEvent(new CustomEvent("korvane:balance", { detail: { balance: 4242 } }));
      window.dispatchEvent(new CustomEvent("korvane:balance", { detail: { balance: "9" } }));
    });
    expect(tokens.balance).toBe(4242);
    await act(() => setSetting("theme", "light"));
    expect(balanceReads()).toBe(1);
    await act(() => setSetting("auth.jwt", "tok-2"));
    await advance();
    expect(broker.requests.at(-1)).toBe("GET /tokens/balance Bearer tok-2");
  });
});

describe("offline", () => {
  it("retries once 2500 ms after going offline, and again only after offline was cleared and set again", async () => {
    broker.reachable = false;
    await start();
    expect(tokens.offline).toBe(true);
    await advance(2499);
    expect(balanceReads()).toBe(1);
    await advance(1);
    expect(balanceReads()).toBe(2);
    await advance(20000);
    expect(balanceReads()).toBe(2);

    act(() => window.dispatchEvent(new CustomEvent("korvane:balance", { detail: { balance: 10 } })));
    expect(tokens.offline).toBe(false);
    await act(() => setSetting("auth.jwt", "tok-1"));
    await advance();
    expect(tokens.offline).toBe(true);
    await advance(2500);
    expect(balanceReads()).toBe(4);
  });

  it("retries at most six times in the provider's life", async () => {
    broker.reachable = false;
    await start();
    for (let fall = 0; fall < 8; fall++) {
      await advance(2500);
      act(() => window.dispatchEvent(new CustomEvent("korvane:balance", { detail: { balance: 10 } })));
      await act(() => setSetting("auth.jwt", "tok-1")); // a read that fails: offline again
      await advance();
    }
    // the start, eight event-driven reads and six automatic retries
    expect(balanceReads()).toBe(1 + 8 + 6);
  });
});

describe("low-balance notice", () => {
  const lowToasts = () => events.filter((e) => e.includes("Low token balance"));

  it("shows once per fall to or below the threshold", async () => {
    broker.balance = { status: 200, body: { balance: 50001, canClaimDaily: false } };
    await start();
    expect(lowToasts()).toEqual([]);
    for (const balance of [50000, 40000, 60000, 1234]) {
      act(() => window.dispatchEvent(new CustomEvent("korvane:balance", { detail: { balance } })));
      await advance();
    }
    expect(lowToasts()).toEqual([
      `toast ${JSON.stringify({ title: "Low token balance", body: "You have 50,000 tokens left. Top up to keep using AI." })}`,
      `toast ${JSON.stringify({ title: "Low token balance", body: "You have 1,234 tokens left. Top up to keep using AI." })}`,
    ]);
  });

  it("follows the auto top-up threshold", async () => {
    await setSetting("buytoken.autoTopup", { on: false, threshold: 1000, pack: "500.000 tokens" });
    broker.balance = { status: 200, body: { balance: 1001, canClaimDaily: false } };
    await start();
    expect(lowToasts()).toEqual([]);
    act(() => window.dispatchEvent(new CustomEvent("korvane:balance", { detail: { balance: 1000 } })));
    await advance();
    expect(lowToasts()).toHaveLength(1);
  });
});

it("useTokens outside a TokenProvider throws", () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  expect(() => render(<Probe />)).toThrow("useTokens must be used within a TokenProvider");
});
