// Settings in the browser mode: the sections, choices that survive a reload, the language, the
// cache, the reset and the backup row as the browser can show it.
import assert from "node:assert/strict";
import { afterEach, test } from "node:test";
import { brokerControl, openAppWith, useBrowser } from "./harness.mjs";

const chromium = useBrowser();
afterEach(() => brokerControl.reset());

/** The app opened on Settings, with the tour and the daily claim out of the way. */
async function openSettings(settings = {}) {
  const opened = await openAppWith(chromium.browser, { "ui.activeModule": "settings", ...settings });
  await opened.page.locator(".settings-view").waitFor();
  return opened;
}

const stored = (page, key) => page.evaluate((k) => JSON.parse(localStorage.getItem(`korvane:${k}`) ?? "null"), key);

test("every section shows, choices survive a reload, and the theme and language apply at once", async () => {
  const { context, page, errors } = await openSettings();
  const titles = await page.locator(".sgroup .sgh span").allTextContents();
  assert.equal(titles.length, 12);
  assert.equal(titles[5], "Backup & restore");

  await page.getByRole("radio", { name: "Light" }).click();
  assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), "light");
  await page.getByRole("switch", { name: "Do not disturb" }).click();
  await page.getByRole("radio", { name: "5,000" }).click();
  assert.equal(await stored(page, "setting.token.lowBalanceThreshold"), "5000");

  await page.reload();
  await page.locator(".settings-view").waitFor();
  assert.equal(await page.getByRole("switch", { name: "Do not disturb" }).getAttribute("aria-checked"), "true");
  assert.equal(await page.getByRole("radio", { name: "5,000" }).getAttribute("aria-checked"), "true");

  await page.getByRole("radio", { name: "Tiếng Việt" }).click();
  await page.getByText("Đặt lại cấu hình ứng dụng").waitFor();
  assert.equal(await page.locator(".settitle").textContent(), "Cài đặt");
  assert.deepEqual(errors, []);
  await context.close();
});

test("the cache counts the activity log and clears it; reset restores the defaults and reloads", async () => {
  const { context, page, errors } = await openSettings();
  await page.evaluate(() => {
    localStorage.setItem("korvane:crm.contacts", JSON.stringify([{ id: "kept" }]));
  });
  await page.getByRole("radio", { name: "Light" }).click();
  await page.getByRole("radio", { name: "Tiếng Việt" }).click();
  await page.getByRole("button", { name: /^Xóa ngay \(2 mục/ }).waitFor();

  await page.getByRole("button", { name: "Đặt lại…" }).click();
  await Promise.all([
    page.waitForEvent("load"),
    page.getByRole("dialog").getByRole("button", { name: "Đặt lại", exact: true }).click(),
  ]);
  await page.locator(".settings-view").waitFor();
  await page.getByText("Reset app configuration").waitFor();
  assert.equal(await page.evaluate(() => document.documentElement.dataset.theme ?? "dark"), "dark");
  assert.equal(await stored(page, "setting.lang"), "en");
  assert.deepEqual(await stored(page, "setting.apps.enabled"), { files: true, chat: true });
  assert.deepEqual(await stored(page, "crm.contacts"), [{ id: "kept" }]);
  assert.equal(await stored(page, "setting.tour.seen"), true);
  // The daily claim is back on, and without a session it asks to sign in.
  assert.equal(await stored(page, "setting.token.autoDaily"), true);
  await page.locator(".signin-x").click();
  await page.locator(".signin-backdrop").waitFor({ state: "detached" });
  const clear = page.getByRole("button", { name: "Nothing to clear" });
  assert.equal(await clear.isDisabled(), true);

  await page.getByRole("switch", { name: "Reduce motion" }).click();
  await page.getByRole("button", { name: /^Clear now \(1 items/ }).click();
  await page.getByRole("dialog", { name: "Clear cache?" }).getByRole("button", { name: "Clear now" }).click();
  await page.getByText(/^Cleared 1 items · ~\d+ B$/).waitFor();
  assert.deepEqual(await stored(page, "settings.cache.log"), []);
  assert.deepEqual(errors, []);
  await context.close();
});

test("the data-protection rows say what needs the desktop app and never show the session token", async () => {
  const { context, page, errors } = await openSettings({ "auth.jwt": "secret-session-token" });
  const turnOn = page.getByRole("button", { name: "Turn on encryption" });
  assert.equal(await turnOn.isDisabled(), true);
  assert.equal(await turnOn.getAttribute("title"), "Only works in the desktop app.");
  await page.getByText("Browser localStorage (dev)").waitFor();
  await page.getByRole("button", { name: "Export backup" }).click();
  await page.getByText("The folder picker only works in the desktop app.").waitFor();
  assert.equal(await page.getByRole("button", { name: "Show data folder" }).count(), 0);
  assert.equal(await page.locator("body").textContent().then((t) => t.includes("secret-session-token")), false);
  assert.deepEqual(errors, []);
  await context.close();
});
