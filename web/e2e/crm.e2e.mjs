// CRM in Chromium, in the browser mode: adding a contact, moving it across stages on the board,
// tasks and interactions, the four AI actions against the stand-in broker, and a CSV import.
import assert from "node:assert/strict";
import { afterEach, test } from "node:test";
import { brokerControl, openAppWith, signInToken, useBrowser } from "./harness.mjs";

const chromium = useBrowser();
afterEach(() => brokerControl.reset());

/** The app opened on the CRM view, with the tour and the daily claim out of the way. */
async function openCrm(settings = {}) {
  const opened = await openAppWith(chromium.browser, { "ui.activeModule": "crm", ...settings });
  await opened.page.locator(".crm-view .crm-head").waitFor();
  return opened;
}

const chip = (page, label) => page.locator(".crm-chip", { hasText: label });
const pipe = (page, stage) => page.locator(`.crm-pipecard.${stage} .crm-pipen`);
const dialog = (page) => page.getByRole("dialog");

test("adds a contact, moves it across the board, gives it a task and logs a call", async () => {
  const { context, page, errors } = await openCrm();
  assert.equal((await chip(page, "All").textContent()).trim(), "All 9");

  await page.getByRole("button", { name: "Add contact" }).click();
  await dialog(page).getByPlaceholder("e.g. Nguyễn Văn An").fill("  Trương Gia Bảo ");
  await dialog(page).getByPlaceholder("Company name").fill("Sao Mai Foods");
  await dialog(page).getByPlaceholder("e.g. Linh").fill("Linh");
  await dialog(page).getByPlaceholder("e.g. High priority, Retail").fill("Retail, , VIP");
  await dialog(page).getByRole("button", { name: "Save contact" }).click();
  await dialog(page).waitFor({ state: "detached" });

  assert.equal(await page.locator(".crm-head h2").textContent(), "Trương Gia Bảo");
  assert.equal((await page.locator(".crm-head .crm-av").textContent()).trim(), "GB");
  assert.deepEqual(await page.locator(".crm-tags .crm-tag:not(.add)").allTextContents(), ["Retail", "VIP"]);
  assert.equal((await chip(page, "New lead").textContent()).trim(), "New lead 4");

  await page.getByRole("button", { name: "Board" }).click();
  // One card on the board, so the columns need no scrolling while the pointer drags.
  await page.getByPlaceholder("Search name, company…").fill("truong gia");
  const card = page.locator('.crm-col[data-stage="new"] .crm-row', { hasText: "Trương Gia Bảo" });
  await card.dragTo(page.locator('.crm-col[data-stage="won"]'));
  await page.locator('.crm-col[data-stage="won"] .crm-row', { hasText: "Trương Gia Bảo" }).waitFor();
  assert.equal((await pipe(page, "won").textContent()).trim(), "3");
  assert.equal((await chip(page, "Won").textContent()).trim(), "Won 3");
  await page.getByPlaceholder("Search name, company…").fill("");
  // Back to a stage through the pills of the detail pane.
  await page.locator(".crm-stagebar").getByRole("button", { name: "On hold" }).click();
  await page.locator('.crm-col[data-stage="lost"] .crm-row', { hasText: "Trương Gia Bảo" }).waitFor();

  await page.getByRole("button", { name: "Add task" }).click();
  await page.getByPlaceholder("Task description…").fill("Send the price list");
  await page.getByPlaceholder("Task description…").press("Enter");
  const task = page.locator(".crm-task", { hasText: "Send the price list" });
  assert.match(await task.textContent(), /Call · owner: LinhNo due date/);
  await task.getByRole("checkbox").click();
  assert.equal((await task.locator(".crm-due").textContent()).trim(), "Done");

  await page.getByRole("button", { name: "Log activity" }).click();
  await page.waitForFunction(() => document.activeElement?.getAttribute("aria-label") === "Log interaction");
  await page.keyboard.type("Called about the <b>price</b> list");
  await page.getByRole("button", { name: "Save interaction" }).click();
  const entry = page.locator(".crm-tl").first();
  assert.equal(await entry.locator("b").textContent(), "Call");
  assert.equal(await entry.locator(".crm-tltext").textContent(), "Called about the <b>price</b> list");

  await page.reload();
  await page.locator(".crm-view .crm-head").waitFor();
  assert.equal(await page.locator(".crm-head h2").textContent(), "Trương Gia Bảo");
  assert.equal(await page.locator(".crm-task").count(), 1);
  assert.equal(await page.getByRole("button", { name: "Board" }).getAttribute("aria-pressed"), "true");
  assert.deepEqual(errors, []);
  await context.close();
});

test("runs each AI action on a contact and keeps the answers", async () => {
  const { context, page, errors } = await openCrm({ "auth.jwt": await signInToken() });
  const assistant = page.locator(".crm-ai");
  assert.match(await assistant.locator(".bub").textContent(), /^Run an assistant action above/);
  assert.match(await page.locator(".crm-cost").textContent(), /^Est\. ~[\d,]+ tokens before you run · zero-retention$/);

  await page.getByRole("button", { name: "Score lead", exact: true }).click();
  await page.getByRole("button", { name: "Re-score" }).waitFor();
  // The answer echoes the prompt, whose first number is the 0 of "(0-100)".
  assert.equal(await page.locator(".crm-gauge b").textContent(), "0");
  assert.equal(await page.locator(".crm-lead .crm-badge").textContent(), "Cold lead");
  assert.match(await page.locator(".crm-cost").textContent(), /^Used ~[\d,]+ tokens · cloud · zero-retention$/);

  await page.getByRole("button", { name: "Suggest next action" }).first().click();
  await page.getByRole("button", { name: "Suggest again" }).waitFor();
  assert.match(await page.locator(".crm-next .crm-aibody").textContent(), /^Stand-in answer \(en\): Suggest one specific next action/);

  for (const [title, prompt] of [
    ["Summarize interactions", "Summarize the interaction history in 3 bullets."],
    ["Draft follow-up", "Draft a short follow-up email to this contact."],
  ]) {
    await assistant.getByRole("button", { name: new RegExp(`^${title}`) }).click();
    const bubble = assistant.locator(".msg", { hasText: title }).locator(".bub");
    await bubble.locator(".cost").waitFor();
    assert.match(await bubble.textContent(), new RegExp(`Stand-in answer \\(en\\): ${prompt.replace(".", "\\.")}`));
  }
  assert.deepEqual(await assistant.locator(".msg .who").allTextContents(), [
    "Summarize interactionsCloud · standin-1",
    "Draft follow-upCloud · standin-1",
    "Score leadCold leadCloud · standin-1",
    "Suggest next actionCloud · standin-1",
  ]);

  const inferences = (await brokerControl.requests()).filter((r) => r.path.endsWith("/inference"));
  assert.equal(inferences.length, 4);
  const [system, contextMessage] = inferences[0].body.messages;
  assert.deepEqual(system, { role: "system", content: "You are a CRM assistant. Answer in English, concise and practical." });
  assert.match(contextMessage.content, /^Context:\nName: Nguyễn Minh Khoa\nCompany: .*\nTitle: Director\nDeal stage: Negotiating\n/);

  // A failing broker shows its message in the bubble; the stored answer stays for later.
  await brokerControl.rule({ path: "/inference", status: 402, times: 1 });
  await assistant.getByRole("button", { name: /^Summarize interactions/ }).click();
  await assistant.locator(".msg", { hasText: "Summarize interactions" }).locator(".crm-aibody.err").waitFor();

  await page.reload();
  await page.locator(".crm-view .crm-head").waitFor();
  assert.equal(await page.locator(".crm-gauge b").textContent(), "0");
  assert.match(await assistant.locator(".msg", { hasText: "Summarize interactions" }).textContent(), /Stand-in answer \(en\): Summarize/);
  assert.deepEqual(errors, []);
  await context.close();
});

test("imports a prepared CSV file, shown as text", async () => {
  const { context, page, errors } = await openCrm();
  const csv = [
    "\uFEFFHọ tên,Công ty,Mobile,Giai đoạn,Trạng thái,Nhãn,Ghi chú",
    "<img src=x onerror=window.__hit=1>,Hoa Sen,'+84 90 111 2222,x,Đã chốt,\"Retail; VIP\",\"Line one\nline two\"",
    "Phan Thị Ngọc,,0912 000 111,x,Tạm hoãn,,",
    ",Nobody Ltd,,,,,",
  ].join("\r\n");

  await page.getByRole("button", { name: "Import contacts from CSV" }).click();
  await dialog(page).locator('input[type="file"]').setInputFiles({ name: "contacts.csv", mimeType: "text/csv", buffer: Buffer.from(csv) });
  const message = dialog(page).getByRole("status");
  await message.waitFor();
  assert.equal(
    await message.textContent(),
    "Imported 2 contacts. 1 rows skipped (no name). 1 columns not recognised and ignored: Giai đoạn",
  );
  assert.match(await dialog(page).locator(".crm-detected").textContent(), /Họ tên→Full name.*Mobile→Phone.*Trạng thái→Stage.*not found→Lead source.*Nhãn→Tags/);
  await dialog(page).getByRole("button", { name: "Close" }).last().click();

  assert.equal(await page.locator(".crm-head h2").textContent(), "<img src=x onerror=window.__hit=1>");
  assert.equal(await page.locator(".crm-strip").getByText("+84 90 111 2222").count(), 1);
  assert.equal(await page.locator(".dealtag").first().textContent(), "Won");
  assert.equal((await chip(page, "All").textContent()).trim(), "All 11");
  assert.deepEqual(await page.locator(".crm-rowname").evaluateAll((rows) => rows.slice(0, 3).map((r) => r.textContent)), [
    "<img src=x onerror=window.__hit=1>",
    "Phan Thị Ngọc",
    "Nguyễn Minh Khoa",
  ]);
  assert.equal(await page.evaluate(() => window.__hit), undefined);
  assert.equal(await page.locator(".crm-view img").count(), 0);
  assert.deepEqual(errors, []);
  await context.close();
});
