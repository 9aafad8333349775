// CRM with thousands of contacts in Chromium: the list and the board draw only what is in view,
// yet every contact can be reached by scrolling, selected and found.
import assert from "node:assert/strict";
import { test } from "node:test";
import { openAppWith, useBrowser } from "./harness.mjs";
import { generateWorkspace } from "./large/generate.mjs";

const chromium = useBrowser();
const CONTACTS = generateWorkspace()["crm.contacts"].slice(0, 3000);

async function openCrm(settings = {}) {
  const opened = await openAppWith(chromium.browser, { "ui.activeModule": "crm", ...settings }, (page) =>
    page.evaluate((contacts) => localStorage.setItem("korvane:crm.contacts", JSON.stringify(contacts)), CONTACTS),
  );
  await opened.page.locator(".crm-listbody .crm-row").first().waitFor();
  return opened;
}

/**
 * Scrolls the list to its end, again while drawn rows turn out taller than estimated and the
 * end moves, until the last drawn row stands at the bottom.
 */
async function scrollToEnd(page) {
  await page.waitForFunction(() => {
    const list = document.querySelector(".crm-listbody");
    const atEnd = list.scrollTop + list.clientHeight >= list.scrollHeight - 1;
    if (!atEnd) list.scrollTop = list.scrollHeight;
    const rows = list.querySelectorAll("[data-index]");
    return atEnd && rows.length > 0 && rows[rows.length - 1].getBoundingClientRect().bottom <= list.getBoundingClientRect().bottom;
  }, undefined, { polling: 100 });
}

const drawnRows = (page) => page.locator(".crm-listbody .crm-row").count();

test("the list draws a screenful of 3,000 contacts and reaches, selects and finds any of them", async () => {
  const { context, page, errors } = await openCrm();
  assert.equal((await page.locator(".crm-count").textContent()).trim(), "3000/3000");
  assert.ok((await drawnRows(page)) < 60, "only the rows in and near view are drawn");

  await scrollToEnd(page);
  const last = page.locator('.crm-listbody [data-index="2999"] .crm-row');
  await last.waitFor();
  assert.ok((await drawnRows(page)) < 60);
  const name = (await last.locator(".crm-rowname").textContent()).trim();
  await last.click();
  assert.equal(await page.locator(".crm-head h2").textContent(), name);
  assert.equal(await last.getAttribute("aria-pressed"), "true");

  const deep = CONTACTS[2345];
  await page.getByPlaceholder("Search name, company…").fill(deep.email);
  await page.locator(".crm-listbody .crm-row", { hasText: deep.name }).click();
  assert.equal((await page.locator(".crm-count").textContent()).trim(), "1/3000");
  assert.equal(await page.locator(".crm-head h2").textContent(), deep.name);
  assert.deepEqual(errors, []);
  await context.close();
});

test("the board draws a screenful too and ends with the last stage's last card", async () => {
  const { context, page, errors } = await openCrm({ "crm.viewPrefs": { viewMode: "board" } });
  await page.locator('.crm-col[data-stage="new"] .crm-colhead').waitFor();
  assert.ok((await drawnRows(page)) < 60);

  // Each stage's heading counts all of its cards, drawn or not.
  const inStage = (stage) => CONTACTS.filter((c) => c.deal === stage);
  assert.equal((await page.locator('.crm-col[data-stage="new"] .crm-colcount').textContent()).trim(), String(inStage("new").length));

  await scrollToEnd(page);
  assert.ok((await drawnRows(page)) < 60);
  const lastItem = page.locator(".crm-listbody [data-index]").last();
  assert.equal(await lastItem.getAttribute("data-index"), String(CONTACTS.length + 4 + 3 - 1), "every card, four headings and three gaps");
  const lastName = (await page.locator('.crm-col[data-stage="lost"] .crm-rowname').last().textContent()).trim();
  assert.ok(inStage("lost").some((c) => c.name === lastName));
  assert.deepEqual(errors, []);
  await context.close();
});
