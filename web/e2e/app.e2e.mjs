// The built app in Chromium, in the browser mode, against the stand-in broker.
import assert from "node:assert/strict";
import { afterEach, test } from "node:test";
import { SIGN_IN_CODE } from "./broker/server.mjs";
import { brokerControl, brokerUrl, openApp, useBrowser } from "./harness.mjs";

const chromium = useBrowser();
afterEach(() => brokerControl.reset());

test("the app loads and renders without page errors, also on a deep link", async () => {
  for (const path of ["/", "/some/deep/link"]) {
    const { context, page, errors } = await openApp(chromium.browser, path);
    assert.equal(await page.title(), "Korvane");
    await page.locator("#root > *").first().waitFor();
    assert.deepEqual(errors, []);
    await context.close();
  }
});

// The browser mode talks to the broker from the app's origin: the stand-in must pass the
// browser's cross-origin checks, preflight of the authorization header included.
test("the stand-in broker serves the app's origin: sign-in, inference and a forced status", async () => {
  const { context, page } = await openApp(chromium.browser);
  const api = `${brokerUrl}/api/v1`;
  await brokerControl.rule({ method: "GET", path: "/tokens/balance", status: 504 });
  const answers = await page.evaluate(
    async ({ api, code }) => {
      const post = (path, body, token) =>
        fetch(api + path, {
          method: "POST",
          headers: { "content-type": "application/json", ...(token ? { authorization: `Bearer ${token}` } : {}) },
          body: JSON.stringify(body),
        });
      await post("/auth/otp/request", { email: "e2e@example.com" });
      const { access_token } = await (await post("/auth/otp/verify", { email: "e2e@example.com", code })).json();
      const inference = await (await post("/inference", { messages: [{ role: "user", content: "ping?" }] }, access_token)).json();
      const forced = await fetch(`${api}/tokens/balance`, { headers: { authorization: `Bearer ${access_token}` } });
      return { answer: inference.message.content, forced: forced.status };
    },
    { api, code: SIGN_IN_CODE },
  ).catch((err) => err);
  assert.ok(!(answers instanceof Error), String(answers));
  assert.match(answers.answer, /ping\?/);
  assert.equal(answers.forced, 504);
  const paths = (await brokerControl.requests()).map((r) => `${r.method} ${r.path}`);
  assert.deepEqual(paths, [
    "POST /api/v1/auth/otp/request",
    "POST /api/v1/auth/otp/verify",
    "POST /api/v1/inference",
    "GET /api/v1/tokens/balance",
  ]);
  await context.close();
});
