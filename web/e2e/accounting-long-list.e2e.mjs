// Accounting with a long ledger in Chromium: the table draws only the rows in view, and scrolling,
// searching, editing and deleting still reach records far down the list.
import assert from "node:assert/strict";
import { test } from "node:test";
import { openApp, useBrowser } from "./harness.mjs";
import { generateWorkspace } from "./large/generate.mjs";

const chromium = useBrowser();

const COUNT = 3000;
// A few records far down get parties of their own, so each can be told apart on screen.
const MARKED = { deep: [2400, "Deep Row Traders"], edit: [2990, "Edit Me Ltd"], remove: [2995, "Remove Me Ltd"], last: [COUNT - 1, "Last Ledger Co"] };
const ledger = generateWorkspace()["accounting.tx"].slice(0, COUNT);
for (const [index, party] of Object.values(MARKED)) ledger[index] = { ...ledger[index], party };
const idOf = (name) => ledger[MARKED[name][0]].id;

/** The Accounting view over the stored ledger, once its records are listed. */
async function openLedger() {
  const opened = await openApp(chromium.browser);
  const { page } = opened;
  const entries = { "setting.ui.activeModule": "accounting", "setting.tour.seen": true, "setting.token.autoDaily": false, "accounting.tx": ledger };
  await page.evaluate((all) => {
    for (const [key, value] of Object.entries(all)) localStorage.setItem(`korvane:${key}`, JSON.stringify(value));
  }, entries);
  await page.reload();
  await page.locator(".txcount", { hasText: "3,000 documents" }).waitFor();
  await page.locator(".txtable tbody tr[data-index]").first().waitFor();
  return opened;
}

const drawnRows = (page) => page.locator(".txtable tbody tr[data-index]");
const rowOf = (page, party) => drawnRows(page).filter({ hasText: party });
const dialog = (page) => page.getByRole("dialog");

/** Scrolls the table to its end until the last listed row is drawn (heights settle as rows are measured). */
async function scrollToEnd(page, lastIndex) {
  await page.waitForFunction((last) => {
    const box = document.querySelector(".txscroll");
    box.scrollTop = box.scrollHeight;
    return [...box.querySelectorAll("tr[data-index]")].at(-1)?.dataset.index === String(last);
  }, lastIndex);
}

/** The stored records, once the count of them is `count` (the list is written after each change). */
async function storedOnce(page, count) {
  const handle = await page.waitForFunction((n) => {
    const list = JSON.parse(localStorage.getItem("korvane:accounting.tx") ?? "[]");
    return list.length === n && list;
  }, count);
  return handle.jsonValue();
}

test("draws a screenful of a long ledger and scrolls to its last transaction", async () => {
  const { context, page, errors } = await openLedger();
  const drawn = await drawnRows(page).count();
  assert.ok(drawn > 0 && drawn < 60, `${drawn} rows drawn`);
  assert.equal(await drawnRows(page).first().getAttribute("data-index"), "0");

  await scrollToEnd(page, COUNT - 1);
  assert.match(await drawnRows(page).last().textContent(), /Last Ledger Co/);
  assert.ok((await drawnRows(page).count()) < 60);
  // The header stays in place over the scrolled rows.
  const header = await page.locator(".txtable th").first().boundingBox();
  const box = await page.locator(".txscroll").boundingBox();
  assert.ok(Math.abs(header.y - box.y) < 1);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a search finds a transaction deep in the list", async () => {
  const { context, page, errors } = await openLedger();
  await page.getByPlaceholder("Search party, invoice no.…").fill("Inv #A-2400");
  await page.locator(".txcount", { hasText: /^1 documents/ }).waitFor();
  assert.equal(await drawnRows(page).count(), 1);
  assert.match(await drawnRows(page).first().textContent(), /Deep Row Traders/);

  // Clearing the search lists everything again from the top.
  await page.getByPlaceholder("Search party, invoice no.…").fill("");
  await page.locator(".txcount", { hasText: "3,000 documents" }).waitFor();
  assert.equal(await drawnRows(page).first().getAttribute("data-index"), "0");
  assert.deepEqual(errors, []);
  await context.close();
});

test("edits and deletes the row they are used on, far down the list", async () => {
  const { context, page, errors } = await openLedger();
  await scrollToEnd(page, COUNT - 1);

  await rowOf(page, "Edit Me Ltd").getByRole("button", { name: "Edit" }).click();
  assert.equal(await dialog(page).getByPlaceholder("Customer / supplier name").inputValue(), "Edit Me Ltd");
  await dialog(page).getByPlaceholder("0", { exact: true }).fill("123,456");
  await dialog(page).getByRole("button", { name: "Save transaction" }).click();
  await dialog(page).waitFor({ state: "detached" });
  assert.match(await rowOf(page, "Edit Me Ltd").textContent(), /123,456 ₫/);
  await page.waitForFunction((id) => JSON.parse(localStorage.getItem("korvane:accounting.tx")).find((tx) => tx.id === id).amount === 123456, idOf("edit"));
  const edited = await storedOnce(page, COUNT);
  const at = MARKED.edit[0];
  assert.deepEqual([edited[at].id, edited[at].party, edited[at].amount], [idOf("edit"), "Edit Me Ltd", 123456]);
  assert.deepEqual(edited.filter((_, i) => i !== at), ledger.filter((_, i) => i !== at));

  await rowOf(page, "Remove Me Ltd").getByRole("button", { name: "Delete" }).click();
  assert.match(await dialog(page).textContent(), /Remove Me Ltd/);
  await dialog(page).getByRole("button", { name: "Delete", exact: true }).click();
  await page.locator(".txcount", { hasText: "2,999 documents" }).waitFor();
  assert.equal(await rowOf(page, "Remove Me Ltd").count(), 0);
  const left = await storedOnce(page, COUNT - 1);
  assert.deepEqual(
    ledger.map((tx) => tx.id).filter((id) => !left.some((tx) => tx.id === id)),
    [idOf("remove")],
  );
  // The rest of the end of the list is still there.
  assert.equal(await rowOf(page, "Last Ledger Co").count(), 1);
  assert.deepEqual(errors, []);
  await context.close();
});
