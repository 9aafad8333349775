// A stand-in for the AI broker, for tests and for running the app without the real service.
// Speaks the broker's seven calls under /api/v1 with deterministic answers, sends CORS headers
// for the browser mode, and has a test-only control interface on the same server:
//   POST /__control  {method?, path, status?, body?, hang?, times?}  answer the next matching
//                    calls with `status` and `body` (JSON, or text when a string), or never
//                    answer them when `hang` is true; `times` limits how many calls it catches
//   POST /__reset    forget accounts, rules and the request log
//   GET  /__requests the calls received so far: {method, path, headers, body}
// Run: node server.mjs [port]   (port also from TEST_BROKER_PORT; default 45170; 0 picks one)
import { createServer } from "node:http";
import { pathToFileURL } from "node:url";

const API = "/api/v1";
export const SIGN_IN_CODE = "123456";
const STARTING_BALANCE = 20000;
const DAILY_GRANT = 5000;
const MODEL = "standin-1";

const CORS = {
  "access-control-allow-origin": "*",
  "access-control-allow-methods": "GET, POST, PATCH, OPTIONS",
  "access-control-allow-headers": "content-type, authorization",
  "access-control-max-age": "600",
};

/** The session token of an e-mail address: readable, so tests can build one. */
export function tokenFor(email) {
  return `standin.${Buffer.from(email).toString("base64url")}`;
}

/** Tokens an inference costs: a fixed function of the text sent and answered. */
export function inferenceCost(messages, answer) {
  const chars = messages.reduce((n, m) => n + String(m.content ?? "").length, 0) + answer.length;
  return Math.ceil(chars / 4);
}

/** The stand-in's answer: names the question so tests can check it arrived whole. */
export function standInAnswer(body) {
  const question = [...(body.messages ?? [])].reverse().find((m) => m.role === "user")?.content ?? "";
  return `Stand-in answer (${body.language ?? "any"}): ${question}`;
}

function createState() {
  return { accounts: new Map(), rules: [], requests: [] };
}

function account(state, email) {
  let acc = state.accounts.get(email);
  if (!acc) {
    acc = { user: { id: `user-${state.accounts.size + 1}`, email, displayName: "" }, balance: STARTING_BALANCE, claimed: false };
    state.accounts.set(email, acc);
  }
  return acc;
}

function bearerAccount(state, headers) {
  const match = /^Bearer (.+)$/.exec(headers.authorization ?? "");
  if (!match) return null;
  for (const [email, acc] of state.accounts) if (tokenFor(email) === match[1]) return acc;
  return null;
}

function send(res, status, body) {
  const headers = { ...CORS };
  let text = "";
  if (typeof body === "string") {
    headers["content-type"] = "text/plain; charset=utf-8";
    text = body;
  } else if (body !== undefined) {
    headers["content-type"] = "application/json";
    text = JSON.stringify(body);
  }
  res.writeHead(status, headers);
  res.end(text);
}

// The broker's calls. Each answers [status, body]; body undefined means an empty answer.
const routes = {
  "POST /auth/otp/request": (state, req) => {
    if (typeof req.body?.email !== "string" || !req.body.email.includes("@")) return [400, { error: "email required" }];
    account(state, req.body.email);
    return [204];
  },
  "POST /auth/otp/verify": (state, req) => {
    const { email, code } = req.body ?? {};
    if (typeof email !== "string" || code !== SIGN_IN_CODE) return [401, { error: "invalid code" }];
    return [200, { access_token: tokenFor(email), user: account(state, email).user }];
  },
  "GET /account/me": (state, req, acc) => (acc ? [200, acc.user] : [401, { error: "unauthorized" }]),
  "PATCH /account/me": (state, req, acc) => {
    if (!acc) return [401, { error: "unauthorized" }];
    if (typeof req.body?.displayName === "string") acc.user = { ...acc.user, displayName: req.body.displayName };
    return [200, acc.user];
  },
  "GET /tokens/balance": (state, req, acc) =>
    acc ? [200, { balance: acc.balance, canClaimDaily: !acc.claimed }] : [401, { error: "unauthorized" }],
  "POST /tokens/claim-daily": (state, req, acc) => {
    if (!acc) return [401, { error: "unauthorized" }];
    if (acc.claimed) return [409, { error: "already claimed" }];
    acc.claimed = true;
    acc.balance += DAILY_GRANT;
    return [200, { granted: DAILY_GRANT, wallet: { balance: acc.balance } }];
  },
  "POST /inference": (state, req, acc) => {
    if (!acc) return [401, { error: "unauthorized" }];
    if (!Array.isArray(req.body?.messages)) return [400, { error: "messages required" }];
    const answer = standInAnswer(req.body);
    const cost = inferenceCost(req.body.messages, answer);
    if (cost > acc.balance) return [402, { error: "insufficient balance" }];
    acc.balance -= cost;
    return [200, {
      message: { role: "assistant", content: answer },
      usage: { total_tokens: cost },
      balance: acc.balance,
      model: req.body.model ?? MODEL,
      router_reason: "stand-in",
    }];
  },
};

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    req.on("data", (c) => chunks.push(c));
    req.on("end", () => {
      const text = Buffer.concat(chunks).toString("utf8");
      try {
        resolve(text ? JSON.parse(text) : undefined);
      } catch {
        resolve(text);
      }
    });
    req.on("error", reject);
  });
}

function matchingRule(state, method, path) {
  const index = state.rules.findIndex(
    (r) => (r.method ?? method).toUpperCase() === method && [path, API + path].includes(r.path),
  );
  if (index < 0) return null;
  const rule = state.rules[index];
  if (rule.times !== undefined && --rule.times <= 0) state.rules.splice(index, 1);
  return rule;
}

function control(state, method, path, body, res) {
  if (method === "POST" && path === "/__control") {
    if (typeof body?.path !== "string") return send(res, 400, { error: "path required" });
    state.rules.push({ ...body });
    return send(res, 204);
  }
  if (method === "POST" && path === "/__reset") {
    Object.assign(state, createState());
    return send(res, 204);
  }
  if (method === "GET" && path === "/__requests") return send(res, 200, state.requests);
  send(res, 404, { error: "not found" });
}

/** Starts the stand-in on 127.0.0.1; answers {url, port, close()}. */
export async function startBroker({ port = 0 } = {}) {
  const state = createState();
  const hung = new Set();
  const server = createServer(async (req, res) => {
    const url = new URL(req.url ?? "/", "http://127.0.0.1");
    const method = req.method ?? "GET";
    if (method === "OPTIONS") return send(res, 204);
    const body = await readBody(req).catch(() => undefined);
    if (url.pathname.startsWith("/__")) return control(state, method, url.pathname, body, res);

    const { authorization, "content-type": contentType } = req.headers;
    state.requests.push({ method, path: url.pathname, headers: { authorization, "content-type": contentType }, body });
    if (!url.pathname.startsWith(API + "/")) return send(res, 404, { error: "not found" });
    const path = url.pathname.slice(API.length);

    const rule = matchingRule(state, method, path);
    if (rule?.hang) {
      hung.add(res);
      res.on("close", () => hung.delete(res));
      return;
    }
    if (rule) return send(res, rule.status ?? 200, rule.body);

    const route = routes[`${method} ${path}`];
    if (!route) return send(res, 404, { error: "not found" });
    const [status, answer] = route(state, { body, headers: req.headers }, bearerAccount(state, req.headers));
    send(res, status, answer);
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", resolve);
  });
  const actualPort = server.address().port;
  return {
    url: `http://127.0.0.1:${actualPort}`,
    port: actualPort,
    close: () =>
      new Promise((resolve) => {
        for (const res of hung) res.destroy();
        server.closeAllConnections?.();
        server.close(() => resolve());
      }),
  };
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) {
  const port = Number(process.argv[2] ?? process.env.TEST_BROKER_PORT ?? 45170);
  const broker = await startBroker({ port });
  console.log(`stand-in broker on ${broker.url} (sign-in code ${SIGN_IN_CODE})`);
  const stop = () => broker.close().then(() => process.exit(0));
  process.on("SIGINT", stop);
  process.on("SIGTERM", stop);
}
