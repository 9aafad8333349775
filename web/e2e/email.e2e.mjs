// Email in Chromium, in the browser mode: reading and labelling, composing with drafts, replying,
// the account dialog, and the three AI actions against the stand-in broker.
import assert from "node:assert/strict";
import { afterEach, test } from "node:test";
import { brokerControl, openAppWith, signInToken, useBrowser } from "./harness.mjs";

const chromium = useBrowser();
afterEach(() => brokerControl.reset());

/** The app opened on the Email view, with the tour and the daily claim out of the way. */
async function openEmail(settings = {}, viewport) {
  const opened = await openAppWith(chromium.browser, { "ui.activeModule": "email", ...settings }, async (page) => {
    if (viewport) await page.setViewportSize(viewport);
  });
  await opened.page.locator(".email-view .mlhead").waitFor();
  return opened;
}

const stored = (page, key) => page.evaluate((k) => JSON.parse(localStorage.getItem(`korvane:${k}`) ?? "null"), key);
const rows = (page) => page.locator(".mrow:not(.filtered) .msubj").allTextContents();
const subject = (page) => page.locator(".rdhead h2").textContent();
const toast = (page) => page.locator(".emailtoast");
const pane = (page) => page.locator("section.read");
const folder = (page, name) => page.locator(".folds").getByRole("button", { name });
const dialog = (page) => page.getByRole("dialog");

test("reads, labels, searches, and composes with drafts and replies", async () => {
  const { context, page, errors } = await openEmail();
  assert.equal(await page.locator(".mlcount").textContent(), "4 unread · 7 messages");
  assert.equal(await subject(page), "August payables reconciliation & payment schedule");

  await page.getByText("Mai Vang Kindergarten", { exact: true }).first().click();
  assert.equal(await page.locator(".mlcount").textContent(), "3 unread · 7 messages");
  await pane(page).getByRole("button", { name: "More" }).click();
  await page.getByRole("menuitem", { name: "Follow up" }).click();
  assert.equal(await toast(page).textContent(), "Labeled “Follow up”");
  await page.locator(".lblrow", { hasText: "Follow up" }).click();
  assert.deepEqual(await rows(page), ["Notice of end-of-month parents' meeting"]);
  await folder(page, /^Inbox/).click();

  await page.getByPlaceholder("Search mail…").fill("ACCEPTANCE");
  assert.deepEqual(await rows(page), ["Confirm the site-acceptance schedule"]);
  assert.equal(await page.locator(".mlcount").textContent(), "1 of 7 messages match");
  await page.getByPlaceholder("Search mail…").fill("");

  // A compose window survives a reload, is saved as a draft, edited and sent.
  await page.getByRole("button", { name: "Compose" }).click();
  await dialog(page).getByPlaceholder("Enter recipient email…").fill("khiem@client.example");
  await dialog(page).getByPlaceholder("Message subject").fill("Site visit");
  await page.waitForTimeout(700);
  await page.reload();
  await dialog(page).waitFor();
  assert.equal(await dialog(page).getByPlaceholder("Message subject").inputValue(), "Site visit");
  await dialog(page).getByRole("button", { name: "Save draft" }).click();
  assert.equal(await toast(page).textContent(), "Saved to Drafts (local)");
  await page.locator(".mrow", { hasText: "Site visit" }).click();
  await dialog(page).getByRole("heading", { name: "Edit draft" }).waitFor();
  await dialog(page).getByRole("textbox", { name: /Write your message/ }).fill("See you on Thursday.");
  await dialog(page).getByRole("button", { name: "Send" }).click();
  assert.equal(await toast(page).textContent(), "Saved to Sent (local) — not connected to a mail server");
  assert.equal(await subject(page), "Site visit");
  const messages = await stored(page, "email.messages");
  assert.equal(messages.filter((m) => m.folder === "drafts").length, 0);
  assert.deepEqual([messages[0].folder, messages[0].addr, messages[0].body], ["sent", "khiem@client.example", "See you on Thursday."]);

  // A reply typed and saved comes back when the panel reopens, and is sent to Sent.
  await folder(page, /^Inbox/).click();
  await page.locator(".mrow", { hasText: "Weekly meeting minutes" }).click();
  await pane(page).getByRole("button", { name: "Reply", exact: true }).click();
  await pane(page).getByRole("button", { name: "Request more info" }).click();
  await page.waitForTimeout(700);
  await pane(page).getByRole("button", { name: "Reply", exact: true }).click();
  await pane(page).getByRole("button", { name: "Reply", exact: true }).click();
  assert.equal(await page.getByRole("textbox", { name: "Reply content…" }).inputValue(), "Hi Internal, could you share a bit more detail so I can look into this properly? Thank you.");
  await page.locator(".rf").getByRole("button", { name: "Send" }).click();
  assert.equal(await subject(page), "Re: Weekly meeting minutes & action items");
  assert.equal(await stored(page, "setting.email.reply.draft.seed-5"), "");

  assert.deepEqual(errors, []);
  await context.close();
});

test("adds a mail account whose password stays out of local storage", async () => {
  const { context, page, errors } = await openEmail();
  await page.locator(".acct").click();
  await page.getByRole("button", { name: "Add mail account" }).click();
  await dialog(page).getByPlaceholder("name@company.example").fill("an@shop.example");
  await dialog(page).getByRole("button", { name: "Outlook" }).click();
  assert.equal(await dialog(page).getByLabel("SMTP port").inputValue(), "587");
  await dialog(page).getByPlaceholder("Mailbox / app password").fill("browser-pw");
  await dialog(page).getByRole("button", { name: "Add account" }).click();
  assert.equal(await toast(page).textContent(), "Account added — stored locally (not connected yet)");
  assert.equal(await page.locator(".acctmail").textContent(), "an@shop.example");
  const everything = await page.evaluate(() => JSON.stringify({ ...localStorage }));
  assert.ok(!everything.includes("browser-pw"));
  await page.getByRole("button", { name: "Compose" }).click();
  assert.equal(await dialog(page).locator(".cmpfrom").textContent(), "an@shop.example");
  assert.deepEqual(errors, []);
  await context.close();
});

test("summarises, drafts a reply and writes a message with the AI", async () => {
  const { context, page, errors } = await openEmail({ "auth.jwt": await signInToken(), "email.signature": "— An" });
  await brokerControl.rule({ path: "/inference", body: { message: { content: "• Two invoices differ\n• Confirm by Friday" }, usage: { total_tokens: 2048 } }, times: 1 });
  await pane(page).getByRole("button", { name: "Summarize" }).click();
  await page.locator(".aisum", { hasText: "Two invoices differ" }).waitFor();
  assert.equal(await page.locator(".aicost").textContent(), "Processed on the cloud · ~2,048 tokens · zero-retention");

  await pane(page).getByRole("button", { name: "Draft a reply" }).click();
  const box = page.getByRole("textbox", { name: "Reply content…" });
  await page.waitForFunction(() => document.querySelector(".reply textarea")?.value.startsWith("Stand-in answer"));
  assert.ok((await box.inputValue()).endsWith("\n\n— An"));

  await brokerControl.rule({ path: "/inference", status: 402, times: 1 });
  await page.getByRole("button", { name: "AI rewrite" }).click();
  await page.locator(".replyerr").waitFor();
  assert.equal(await page.locator(".replyerr").textContent(), "Couldn't generate a draft: Out of tokens — buy tokens or claim your daily grant.");
  assert.equal(await box.inputValue(), "");

  await page.getByRole("button", { name: "Compose" }).click();
  await dialog(page).getByRole("button", { name: "Ask AI to write" }).click();
  await dialog(page).getByPlaceholder(/politely invite Khiem/).fill("thank the bank");
  await dialog(page).getByRole("button", { name: "AI write draft" }).click();
  const body = dialog(page).getByRole("textbox", { name: /Write your message/ });
  await page.waitForFunction(() => document.querySelector(".cmptext")?.value.includes("Write a complete, polite"));
  assert.ok((await body.inputValue()).endsWith("\n\n— An"));

  const sent = (await brokerControl.requests()).filter((r) => r.path.endsWith("/inference"));
  assert.equal(sent.length, 4);
  assert.ok(sent.every((r) => r.body.messages[0].role === "system" && !r.body.model));
  assert.deepEqual(errors, []);
  await context.close();
});

test("a narrow window drops the rail, then three icons, then the reading pane", async () => {
  const { context, page } = await openEmail({}, { width: 820, height: 700 });
  const shown = (selector) => page.locator(selector).first().isVisible();
  assert.equal(await shown(".mbox"), false);
  assert.equal(await shown("section.read"), true);
  await page.setViewportSize({ width: 700, height: 700 });
  assert.equal(await pane(page).getByRole("button", { name: "Forward" }).isVisible(), false);
  await page.setViewportSize({ width: 480, height: 700 });
  assert.equal(await shown("section.read"), false);
  await context.close();
});
