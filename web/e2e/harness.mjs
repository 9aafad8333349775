// Shared helpers of the browser-mode tests: Debian's Chromium through playwright-core, a fresh
// page of the built app (a new browser context, so local storage starts empty), and the stand-in
// broker's control interface.
import { after, before } from "node:test";
import { chromium } from "playwright-core";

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
