// Marketing in Chromium, in the browser mode: generating a post and its variants against the
// stand-in broker, comparing them, copying, exporting (the browser mode has no save dialog) and
// scheduling, in English and in Vietnamese.
import assert from "node:assert/strict";
import { afterEach, test } from "node:test";
import { brokerControl, openAppWith, signInToken, useBrowser } from "./harness.mjs";

const chromium = useBrowser();
afterEach(() => brokerControl.reset());

/** The app opened on the Marketing view, signed in, with the tour and the daily claim out of the way. */
async function openMarketing(settings = {}) {
  const opened = await openAppWith(chromium.browser, { "ui.activeModule": "marketing", "auth.jwt": await signInToken(), ...settings });
  await opened.page.locator(".mkview .histitem").first().waitFor();
  return opened;
}

const answer = (content, tokens) => brokerControl.rule({ path: "/inference", body: { message: { content }, usage: { total_tokens: tokens } }, times: 1 });
const button = (scope, name) => scope.getByRole("button", { name, exact: true });
const historyTitles = (page) => page.locator(".histitem .histtext b").allTextContents();

test("generates a post and two variants, compares them and copies one", async () => {
  const { context, page, errors } = await openMarketing();
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  const markup = '<img src="x" onerror="window.__hit = 1">Grab the cold brew now! Limited batch. #ColdBrew #Summer';
  await answer(markup, 240);
  await button(page, "Generate").click();
  await page.locator(".restext", { hasText: "Grab the cold brew" }).waitFor();
  // The answer is shown as text: the markup is neither rendered nor run.
  assert.equal(await page.locator(".restext").textContent(), markup);
  assert.equal(await page.locator(".restext img").count(), 0);
  assert.equal(await page.evaluate(() => window.__hit), undefined);
  assert.match(await page.locator(".resmeta").textContent(), /Used ~240 tokens/);
  assert.equal((await historyTitles(page))[0], "Launch a peach-orange cold brew — a limited ba…");
  assert.equal(await page.locator(".abtest").count(), 0);

  await answer("Another angle entirely.", 30);
  await button(page, "Generate variant B").click();
  await page.locator('.altcard[data-tag="B"] .ax', { hasText: "Another angle" }).waitFor();
  await answer("Try a third take today? Book now! #ColdBrew #Summer #Peach", 30);
  await button(page, "Generate variant C").click();
  await page.locator('.altcard[data-tag="C"] .ax', { hasText: "third take" }).waitFor();

  assert.deepEqual(await page.locator(".abrow").allTextContents(), ["A5.6%", "B3.8%", "C6.1%"]);
  assert.equal(await page.locator(".abtag.win").textContent(), "C");
  assert.match(await page.locator(".abfoot").textContent(), /^Variant C has the highest predicted engagement/);
  assert.deepEqual((await historyTitles(page)).slice(0, 3), [
    "Launch a peach-orange cold brew — a limited ba… · Variant C",
    "Launch a peach-orange cold brew — a limited ba… · Variant B",
    "Launch a peach-orange cold brew — a limited ba…",
  ]);
  const [, variantB] = (await brokerControl.requests()).filter((r) => r.path.endsWith("/inference"));
  assert.match(variantB.body.messages[1].content, /^Context:\nExisting version A \(WRITE SOMETHING DIFFERENT, do not repeat\):\n<img/);

  const cardC = page.locator('.altcard[data-tag="C"]');
  await button(cardC, "Copy").click();
  await button(cardC, "Copied").waitFor();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "Try a third take today? Book now! #ColdBrew #Summer #Peach");
  assert.deepEqual(errors, []);
  await context.close();
});

test("in Vietnamese: generates, exports without a dialog, and schedules into the agenda", async () => {
  const { context, page, errors } = await openMarketing({ lang: "vi" });
  await page.getByText("Chưa có nội dung").waitFor();
  await button(page, "Tạo nội dung").click();
  await page.locator(".restext", { hasText: "Stand-in answer (vi)" }).waitFor();
  assert.match(await page.locator(".resbar").textContent(), /Bài đăng Facebook · Vừa/);

  // The browser mode has no save dialog: Export leaves the view as it was.
  await button(page, "Xuất").click();
  assert.equal(await page.locator(".histitem").count(), 6);
  assert.match(await page.locator(".restext").textContent(), /^Stand-in answer \(vi\)/);

  const chip = (name) => page.locator(".chan", { hasText: name });
  await chip("Facebook").click();
  await chip("LinkedIn").click();
  await page.getByLabel("Ngày đăng").fill("2026-09-01");
  await page.getByLabel("Giờ đăng").fill("08:00");
  await button(page, "Lên lịch đăng").click();
  await button(page, "Đã lên lịch").waitFor();
  await chip("Instagram").click();
  await page.getByLabel("Ngày đăng").fill("2026-08-31");
  await page.getByLabel("Giờ đăng").fill("21:00");
  await page.locator(".pubbtns .rbtn.primary").click();
  await page.locator(".agitem").nth(1).waitFor();
  const agenda = ["31AugLaunch a peach-orange cold brew — a limited ba…Instagram · 21:00Đã lên lịch", "1SepLaunch a peach-orange cold brew — a limited ba…Không có kênh · 08:00Đã lên lịch"];
  assert.deepEqual(await page.locator(".agitem").allTextContents(), agenda);

  await page.reload();
  await page.locator(".mkview .histitem").first().waitFor();
  await page.locator(".histitem").first().click();
  assert.deepEqual(await page.locator(".agitem").allTextContents(), agenda);
  assert.equal(await chip("Instagram").getAttribute("aria-pressed"), "true");
  assert.deepEqual(errors, []);
  await context.close();
});
