// Accounting in Chromium, in the browser mode: recording income and expenses, invoices and
// quotes, the reports and the AI assessment against the stand-in broker.
import assert from "node:assert/strict";
import { afterEach, test } from "node:test";
import { brokerControl, openAppWith, signInToken, useBrowser } from "./harness.mjs";

const chromium = useBrowser();
afterEach(() => brokerControl.reset());

/** The app opened on the Accounting view, with the tour and the daily claim out of the way. */
async function openAccounting(settings = {}) {
  const opened = await openAppWith(chromium.browser, { "ui.activeModule": "accounting", ...settings });
  await opened.page.locator(".acct-view").waitFor();
  return opened;
}

const kpi = (page, label) => page.locator(".kpi", { hasText: label }).locator(".kv");
const dialog = (page) => page.getByRole("dialog");

test("records income and expenses and the figures follow", async () => {
  const { context, page, errors } = await openAccounting();
  assert.equal((await kpi(page, "Revenue").textContent()).trim(), "143,250,000 ₫");

  for (const [kind, party, amount] of [["Income entry", "Lotus Cafe", "1.100.000"], ["Expense entry", "Paper Mill", "550,000 ₫"]]) {
    await page.getByRole("button", { name: "Add transaction" }).click();
    await dialog(page).getByRole("button", { name: kind }).click();
    await dialog(page).getByPlaceholder("Customer / supplier name").fill(party);
    await dialog(page).getByPlaceholder("DD/MM/YYYY").fill("3/9/2026");
    await dialog(page).getByPlaceholder("0", { exact: true }).fill(amount);
    await dialog(page).getByRole("button", { name: "Save transaction" }).click();
    await dialog(page).waitFor({ state: "detached" });
  }

  assert.equal((await kpi(page, "Revenue").textContent()).trim(), "144,350,000 ₫");
  assert.equal((await kpi(page, "Expenses").textContent()).trim(), "94,345,000 ₫");
  const rows = page.locator(".txtable tbody tr");
  assert.match(await rows.nth(0).textContent(), /3\/9\/2026Paper MillExpense−550,000 ₫/);
  assert.match(await rows.nth(1).textContent(), /Lotus CafeIncome\+1,100,000 ₫/);
  // Sep 2026 is now the newest month: the chart moves on to it.
  assert.deepEqual(await page.locator(".mlabel").allTextContents(), ["Apr", "May", "Jun", "Jul", "Aug", "Sep"]);
  assert.deepEqual(errors, []);
  await context.close();
});

test("issues an invoice and a quote, exports and prints them", async () => {
  const { context, page, errors } = await openAccounting();
  await page.getByRole("tab", { name: "Invoices & Quotes" }).click();

  for (const [type, customer, price] of [["Invoice", "Lotus Cafe", "150000"], ["Quote", "Paper Mill", "2000000"]]) {
    await page.getByRole("button", { name: "Create invoice / quote" }).click();
    await dialog(page).getByRole("button", { name: type, exact: true }).click();
    await dialog(page).getByPlaceholder("Customer name").fill(customer);
    await dialog(page).getByLabel("Description 1").fill("Beans <b>bold</b>");
    await dialog(page).getByLabel("Qty 1").fill("3");
    await dialog(page).getByLabel("Unit price 1").fill(price);
    await dialog(page).getByRole("button", { name: "Save", exact: true }).click();
    await dialog(page).waitFor({ state: "detached" });
  }

  const rows = page.locator(".txtable tbody tr");
  assert.equal(await rows.count(), 2);
  assert.match(await rows.nth(0).textContent(), /^QUO-\d{6}-01QuotePaper Mill.*6,600,000 ₫$/);
  assert.match(await rows.nth(1).textContent(), /^INV-\d{6}-01InvoiceLotus Cafe.*495,000 ₫$/);

  await rows.nth(1).getByRole("button", { name: "View" }).click();
  assert.match(await dialog(page).textContent(), /Beans <b>bold<\/b>/);
  await dialog(page).getByRole("button", { name: "Export HTML" }).click();
  await page.locator(".invflash", { hasText: "Save cancelled (or not running on the desktop build)." }).waitFor();

  await dialog(page).getByRole("button", { name: "Print" }).click();
  const frame = page.locator("iframe[aria-hidden=true]");
  assert.equal(await frame.getAttribute("sandbox"), "allow-same-origin allow-modals");
  // The description stands in the printed page as text, not as markup.
  const cell = await frame.evaluate((f) => ({ text: f.contentDocument.querySelector("tbody td:nth-child(2)").textContent, bold: !!f.contentDocument.querySelector("td b") }));
  assert.deepEqual(cell, { text: "Beans <b>bold</b>", bold: false });
  await frame.waitFor({ state: "detached", timeout: 5000 });
  assert.deepEqual(errors, []);
  await context.close();
});

test("reports a month: scope, VAT summary, CSV export and the printed report", async () => {
  const { context, page, errors } = await openAccounting();
  await page.getByRole("button", { name: "Expense", exact: true }).click();
  await page.getByRole("combobox", { name: "Month" }).selectOption("2026-08");
  await page.getByRole("button", { name: "This month" }).click();
  assert.equal((await page.getByRole("button", { name: /This month/ }).textContent()).trim(), "This month · Aug 2026");
  assert.match(await page.locator(".sumcard", { hasText: "VAT summary" }).textContent(), /Aug 2026.*VAT payable3,201,818 ₫/);
  assert.match(await page.locator(".txhead").textContent(), /1 documents · month 8\/2026/);

  await page.getByRole("button", { name: "Export CSV" }).first().click();
  await page.locator(".invflash").waitFor();
  await page.getByRole("button", { name: "Print / Save as PDF" }).click();
  const report = page.locator("iframe[aria-hidden=true]");
  assert.match(await report.evaluate((f) => f.contentDocument.body.textContent), /Ridgeway Packaging Supplier.*Pending: 1 document\(s\)/s);

  // The choices survive a reload.
  await page.reload();
  await page.locator(".acct-view").waitFor();
  assert.equal(await page.getByRole("combobox", { name: "Month" }).inputValue(), "2026-08");
  assert.deepEqual(errors, []);
  await context.close();
});

test("assesses the finances with the AI and keeps the answer", async () => {
  const { context, page, errors } = await openAccounting({ "auth.jwt": await signInToken() });
  await page.getByRole("button", { name: "Analyze finances (AI)" }).click();
  const bubble = page.locator(".acct-ai .bub");
  await bubble.locator(".cost").waitFor();
  assert.match(await bubble.textContent(), /Stand-in answer \(en\): Assess the financial situation/);
  assert.match(await bubble.locator(".cost").textContent(), /^Processed in the cloud · ~[\d,]+ tokens · zero-retention$/);

  const [inference] = (await brokerControl.requests()).filter((r) => r.path.endsWith("/inference"));
  assert.match(inference.body.messages[1].content, /^Context:\nFinancial overview \(currency: VND\):/);

  await page.reload();
  await page.locator(".acct-ai .aitext").waitFor();
  assert.match(await page.locator(".acct-ai .aitext").textContent(), /Stand-in answer/);
  assert.deepEqual(errors, []);
  await context.close();
});
