// Shared helpers of the browser-mode tests: Debian's Chromium through playwright-core, a fresh
// page of the built app (a new browser context, so local storage starts empty), and the stand-in
// broker's control interface.
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { SIGN_IN_CODE } from "./broker/server.mjs";

export const appUrl = process.env.KORVANE_APP_URL ?? "";
export const brokerUrl = process.env.KORVANE_BROKER_URL ?? "";
if (!appUrl || !brokerUrl) throw new Error("run the browser tests through e2e/run.mjs");

const CHROMIUM_ARGS = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
];

/** Launches one browser for the calling test file and closes it after the file's tests. */
export function useBrowser() {
  const holder = { browser: undefined };
  before(async () => {
    holder.browser = await chromium.launch({
      executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
      args: CHROMIUM_ARGS,
    });
  });
  after(() => holder.browser?.close());
  return holder;
}

/**
 * Opens `path` of the app in a new context. `errors` collects uncaught page errors; close the
 * context when done.
 */
export async function openApp(browser, path = "/") {
  const context = await browser.newContext();
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (err) => errors.push(err));
  await page.goto(new URL(path, appUrl).href);
  return { context, page, errors };
}

/** Stores settings as the app keeps them: local storage, under "korvane:setting." and the name. */
export function storeSettings(page, settings) {
  return page.evaluate((entries) => {
    for (const [name, value] of Object.entries(entries)) localStorage.setItem(`korvane:setting.${name}`, JSON.stringify(value));
  }, settings);
}

/**
 * Opens the app with `settings` stored, the tour seen and no automatic daily claim (so no sign-in
 * modal covers the page), then reloads so that it starts with them. `prepare(page)`, when given,
 * runs first (a window size, an init script).
 */
export async function openAppWith(browser, settings = {}, prepare = undefined) {
  const opened = await openApp(browser);
  if (prepare) await prepare(opened.page);
  await storeSettings(opened.page, { "tour.seen": true, "token.autoDaily": false, ...settings });
  await opened.page.reload();
  return opened;
}

/** A session token of the stand-in broker for `email`: store it as the "auth.jwt" setting to be signed in. */
export async function signInToken(email = "owner@example.com") {
  const verify = await fetch(`${brokerUrl}/api/v1/auth/otp/verify`, {
    method: "POST",
    headers: { "content-type": "application/json" },
    body: JSON.stringify({ email, code: SIGN_IN_CODE }),
  });
  return (await verify.json()).access_token;
}

async function call(method, path, body) {
  const res = await fetch(brokerUrl + path, { method, body: body === undefined ? undefined : JSON.stringify(body) });
  if (!res.ok) throw new Error(`stand-in broker ${method} ${path}: ${res.status}`);
  return res.status === 204 ? undefined : res.json();
}

/** The stand-in broker's test-only interface (see broker/server.mjs). */
export const brokerControl = {
  /** {method?, path, status?, body?, hang?, times?} */
  rule: (rule) => call("POST", "/__control", rule),
  reset: () => call("POST", "/__reset"),
  requests: () => call("GET", "/__requests"),
};
