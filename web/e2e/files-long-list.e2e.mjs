// The Files view in Chromium over a folder of 3,000 entries. The browser mode has no host to list
// a folder, so a stand-in desktop bridge answers (as in the Files figures). Only the rows in or
// near view are drawn, the end of the listing can be scrolled to, and the selection, which holds
// paths, covers rows that are not drawn, in the list and across a switch to the grid and back.
import assert from "node:assert/strict";
import { test } from "node:test";
import { installStandInHost } from "./files-stand-in-host.mjs";
import { openApp, useBrowser } from "./harness.mjs";

const COUNT = 3000;
const chromium = useBrowser();

// The stand-in's entries in the default order (folders first, then the most recently modified):
// every 50th is a folder, and modification times are distinct, so the last one shown is the file
// modified first.
const modified = (i) => (i * 7919) % 100_000;
const EXTS = ["pdf", "docx", "xlsx", "csv", "png", "txt", "md", "zip", ""];
const nameOf = (i) => `file-${i}${EXTS[i % EXTS.length] ? `.${EXTS[i % EXTS.length]}` : ""}`;
const files = Array.from({ length: COUNT }, (_, i) => i).filter((i) => i % 50 !== 0);
const lastName = nameOf(files.reduce((a, b) => (modified(b) < modified(a) ? b : a)));

async function openFolder(view) {
  const opened = await openApp(chromium.browser);
  await opened.context.addInitScript(installStandInHost, { count: COUNT, settings: { "files.view": view } });
  await opened.page.reload();
  return opened;
}

const scrollToEnd = (page) => page.locator(".flist").evaluate((el) => el.scrollTo(0, el.scrollHeight));
const scrollToTop = (page) => page.locator(".flist").evaluate((el) => el.scrollTo(0, 0));

/** True when `item` lies wholly inside the listing's visible part. */
async function inView(page, item) {
  const [box, listing] = await Promise.all([item.boundingBox(), page.locator(".flist").boundingBox()]);
  return box !== null && box.y >= listing.y && box.y + box.height <= listing.y + listing.height + 1;
}

const bulkCount = (page) => page.locator(".bulk b").innerText();

test("the list draws a screenful of rows, reaches the last entry and selects rows that are not drawn", async () => {
  const { context, page, errors } = await openFolder("list");
  const grid = page.getByRole("grid");
  await page.locator(".frow").first().waitFor();
  assert.equal(await grid.getAttribute("aria-rowcount"), String(COUNT + 1));
  assert.ok((await page.locator(".frow").count()) < 100);

  // The first row's check box, then the last row's, far below anything drawn at first.
  await page.locator(".frow").first().getByRole("checkbox").click();
  await scrollToEnd(page);
  const last = page.locator(".frow", { hasText: lastName });
  await last.waitFor();
  assert.ok(await inView(page, last));
  assert.equal(await last.getAttribute("aria-rowindex"), String(COUNT + 1));
  assert.ok((await page.locator(".frow").count()) < 100);
  await last.getByRole("checkbox").click();
  assert.equal(await bulkCount(page), "2 items");

  // Back at the top the first row is drawn anew and still checked.
  await scrollToTop(page);
  await page.locator(".frow[aria-rowindex='2'] [role=checkbox][aria-checked=true]").waitFor();

  // Select all reaches every shown entry, drawn or not; so does clearing it.
  await page.getByRole("checkbox", { name: `Select all ${COUNT} items shown` }).click();
  assert.equal(await bulkCount(page), `${COUNT} items`);
  await page.locator(".flist").evaluate((el) => el.scrollTo(0, el.scrollHeight / 2));
  await page.locator(`.frow[aria-rowindex='${COUNT / 2}']`).waitFor();
  assert.equal(await page.locator(".frow:not(.sel)").count(), 0);
  await page.getByRole("checkbox", { name: "Clear the selection" }).click();
  assert.equal(await page.locator(".bulk").count(), 0);
  assert.equal(await page.locator(".frow.sel").count(), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test("the grid draws a screenful of cards, reaches the last entry and keeps the selection made in the list", async () => {
  const { context, page, errors } = await openFolder("grid");
  await page.locator(".gcard").first().waitFor();
  assert.ok((await page.locator(".gcard").count()) < 200);
  await scrollToEnd(page);
  const last = page.locator(".gcard", { hasText: lastName });
  await last.waitFor();
  assert.ok(await inView(page, last));
  assert.ok((await page.locator(".gcard").count()) < 200);

  // Cards do not select; the selection made in the list stays while the grid shows.
  await page.getByRole("button", { name: "List" }).click();
  await page.getByRole("checkbox", { name: `Select all ${COUNT} items shown` }).click();
  await page.getByRole("button", { name: "Grid" }).click();
  await page.locator(".gcard").first().waitFor();
  assert.equal(await bulkCount(page), `${COUNT} items`);
  await page.getByRole("button", { name: "List" }).click();
  await scrollToEnd(page);
  await page.locator(".frow.sel", { hasText: lastName }).waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});
