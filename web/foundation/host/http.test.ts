import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { startBroker, type StandInBroker } from "../../e2e/broker/server.mjs";
import { httpPluginHandlers, installFakeHost, removeFakeHost, type FakeHost } from "./fakeHost";

let broker: StandInBroker;
beforeAll(async () => {
  broker = await startBroker();
});
afterAll(() => broker.close());
afterEach(async () => {
  removeFakeHost();
  await fetch(`${broker.url}/__reset`, { method: "POST" });
});

const control = (rule: object) =>
  fetch(`${broker.url}/__control`, { method: "POST", body: JSON.stringify(rule) });

async function loadHttp(mode: "desktop" | "browser") {
  let host: FakeHost | undefined;
  if (mode === "desktop") host = installFakeHost(httpPluginHandlers());
  vi.resetModules();
  const { httpFetch } = await import("./index");
  return { httpFetch, host };
}

describe.each(["desktop", "browser"] as const)("httpFetch in the %s mode", (mode) => {
  it("sends method, headers and body and resolves any status", async () => {
    const { httpFetch } = await loadHttp(mode);
    await control({ path: "/api/v1/inference", status: 503, body: "busy" });
    const res = await httpFetch(`${broker.url}/api/v1/inference`, {
      method: "POST",
      headers: { "content-type": "application/json", authorization: "Bearer t" },
      body: JSON.stringify({ a: 1 }),
    });
    expect([res.status, res.ok, await res.text()]).toEqual([503, false, "busy"]);
    const [logged] = await (await fetch(`${broker.url}/__requests`)).json();
    expect(logged).toEqual({
      method: "POST",
      path: "/api/v1/inference",
      headers: { authorization: "Bearer t", "content-type": "application/json" },
      body: { a: 1 },
    });
  });

  it("parses a JSON body", async () => {
    const { httpFetch } = await loadHttp(mode);
    const res = await httpFetch(`${broker.url}/api/v1/tokens/balance`);
    expect(res.status).toBe(401);
    expect(await res.json()).toEqual({ error: "unauthorized" });
  });

  it("rejects with an AbortError when stopped before the answer", async () => {
    const { httpFetch, host } = await loadHttp(mode);
    await control({ path: "/api/v1/inference", hang: true });
    const controller = new AbortController();
    const pending = httpFetch(`${broker.url}/api/v1/inference`, { method: "POST", body: "{}", signal: controller.signal });
    setTimeout(() => controller.abort(), 50);
    await expect(pending).rejects.toMatchObject({ name: "AbortError" });
    if (host) expect(host.argsOf("plugin:http|fetch_cancel")).toHaveLength(1);
  });

  it("rejects with an AbortError when already stopped", async () => {
    const { httpFetch } = await loadHttp(mode);
    const controller = new AbortController();
    controller.abort();
    await expect(httpFetch(`${broker.url}/api/v1/inference`, { signal: controller.signal })).rejects.toMatchObject({
      name: "AbortError",
    });
  });

  it("rejects a request that reaches no server with a failure that is not an abort", async () => {
    const { httpFetch } = await loadHttp(mode);
    const err = await httpFetch("http://127.0.0.1:1/").catch((e: unknown) => e);
    expect(err).toBeTruthy();
    expect((err as { name?: string }).name).not.toBe("AbortError");
  });
});

it("on the desktop, stopping while the body is read cancels the body and rejects with an AbortError", async () => {
  const host = installFakeHost({
    "plugin:http|fetch": () => 1,
    "plugin:http|fetch_send": () => ({ status: 200, statusText: "OK", url: "u", headers: [], rid: 2 }),
    "plugin:http|fetch_read_body": () => new Promise(() => {}),
    "plugin:http|fetch_cancel_body": () => null,
  });
  vi.resetModules();
  const { httpFetch } = await import("./index");
  const controller = new AbortController();
  const res = await httpFetch("https://broker.example/x", { signal: controller.signal });
  const body = res.text();
  controller.abort();
  const err = await body.catch((e: unknown) => e);
  expect(err).toBeInstanceOf(DOMException);
  expect(err).toMatchObject({ name: "AbortError" });
  expect(host.argsOf("plugin:http|fetch_cancel_body")).toEqual([{ rid: 2 }]);
  expect(host.argsOf("plugin:http|fetch")).toEqual([
    { clientConfig: { method: "GET", url: "https://broker.example/x", headers: [], data: null } },
  ]);
});
