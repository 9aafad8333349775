// Buy tokens and Referral in Chromium, in the browser mode: choosing packs and plans, the
// demonstration checkout, a receipt (no save dialog in a browser), the referral code and link,
// every share address, the QR code (decoded back to the invite link) and hand-kept invites.
import assert from "node:assert/strict";
import { test } from "node:test";
import jsQR from "jsqr";
import { openAppWith, signInToken, useBrowser } from "./harness.mjs";

const chromium = useBrowser();
const SITE = "https://korvane.app";

/**
 * The app opened on a module, with the tour and the daily claim out of the way. Links the page
 * opens are recorded in window.__opened instead of leaving the test machine.
 */
function openModule(module, settings = {}) {
  return openAppWith(chromium.browser, { "ui.activeModule": module, ...settings }, (page) =>
    page.addInitScript(() => {
      window.__opened = [];
      window.open = (url) => {
        window.__opened.push(String(url));
        return null;
      };
    }),
  );
}

const openedLinks = (page) => page.evaluate(() => window.__opened);
const button = (scope, name) => scope.getByRole("button", { name, exact: true });

test("buy tokens: a pack, a promo code, a plan, Pay and a receipt", async () => {
  const { context, page, errors } = await openModule("buy-token", { "auth.jwt": await signInToken("buyer@example.com") });
  await page.locator(".balchip b", { hasText: "20.000" }).waitFor();
  const cards = page.locator(".pcard");
  assert.deepEqual(await cards.locator(".ptk").allTextContents(), ["100.000 tokens", "500.000 tokens", "2.000.000 tokens", "10.000.000 tokens"]);
  assert.deepEqual(await cards.locator(".pper").allTextContents(), ["≈ S$30 / 1M tokens", "≈ S$24 / 1M tokens", "≈ S$21 / 1M tokens", "≈ S$18 / 1M tokens"]);

  const summary = page.locator(".sumbox");
  await button(page, "500.000 tokens").click();
  await button(page, "Apple Pay / Google Pay").click();
  await page.getByPlaceholder("Enter promo code").fill(" freshgo ");
  await button(page, "Apply").click();
  assert.equal(await summary.locator(".promo-msg").textContent(), "Applied code FRESHGO — 15% off.");
  assert.deepEqual(await summary.locator(".sumrow").allTextContents(), [
    "Selected pack500.000 tokens",
    "Tokens received+500.000 tokens",
    "Payment methodApple Pay / Google Pay",
    "Discount (FRESHGO −15%)− 2 S$",
    "Total10 S$",
  ]);
  await button(page, "100.000 tokens").click();
  assert.equal(await summary.locator(".sumrow.total").textContent(), "Total3 S$");

  await button(page, "Monthly").click();
  assert.equal(await summary.textContent(), "Choose a token pack above to see the summary.");
  assert.equal(await button(page, "Included — no purchase").isDisabled(), true);
  await page.locator(".plcard", { has: page.locator(".plname", { hasText: /^Pro$/ }) }).getByRole("button", { name: "Subscribe" }).click();
  assert.equal(await summary.locator(".sumrow.total").textContent(), "Total76 S$");

  await button(page, "Pay").click();
  await page.getByText("Opening the secure checkout on korvane.app in your browser…").waitFor();
  assert.deepEqual(await openedLinks(page), [`${SITE}/pricing`]);
  // The demonstration checkout keeps nothing of the order or the payment choice.
  const storage = await page.evaluate(() => JSON.stringify(localStorage));
  assert.doesNotMatch(storage, /FRESHGO|Apple Pay|subscription/);

  // The browser mode has no save dialog: the receipt is not saved and the page says so.
  await page.getByRole("row", { name: /03\/08\/2026/ }).getByRole("button", { name: "Save" }).click();
  await page.getByText("Save cancelled or unavailable.").waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

test("buy tokens in Vietnamese: the auto top-up preference is stored as typed", async () => {
  const { context, page, errors } = await openModule("buy-token", { lang: "vi" });
  await page.getByText("Tự động nạp khi sắp hết").waitFor();
  await page.getByRole("switch", { name: "Enable auto top-up" }).click();
  const field = page.getByRole("spinbutton", { name: "Auto top-up threshold (tokens)" });
  await field.fill("2500");
  await field.blur();
  await page.getByRole("combobox").selectOption("2.000.000 tokens");
  const stored = () => page.evaluate(() => JSON.parse(localStorage.getItem("korvane:setting.buytoken.autoTopup")));
  await page.waitForFunction(() => JSON.parse(localStorage.getItem("korvane:setting.buytoken.autoTopup")).pack === "2.000.000 tokens");
  assert.deepEqual(await stored(), { on: true, threshold: 2500, pack: "2.000.000 tokens" });
  await page.getByRole("row", { name: /26\/08\/2026/ }).getByRole("button", { name: "Lưu" }).click();
  await page.getByText("Đã hủy lưu hoặc không thể lưu.").waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

/** Reads the QR image's pixels in the page and decodes them here. */
async function decodeQr(page) {
  const image = page.getByRole("img", { name: "Scan to open the invite link" });
  await image.waitFor();
  const { width, height, data } = await image.evaluate(async (img) => {
    await img.decode();
    const canvas = document.createElement("canvas");
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const ctx = canvas.getContext("2d");
    ctx.drawImage(img, 0, 0);
    const pixels = ctx.getImageData(0, 0, canvas.width, canvas.height);
    return { width: pixels.width, height: pixels.height, data: Array.from(pixels.data) };
  });
  assert.equal(width, 320);
  return jsQR(Uint8ClampedArray.from(data), width, height)?.data;
}

test("referral: code, link, copy, every share address and the QR code", async () => {
  const { context, page, errors } = await openModule("referral");
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  const url = page.locator(".rlink .url");
  await url.filter({ hasText: /\/r\/KVN-/ }).waitFor();
  const link = await url.textContent();
  const code = link.slice(`${SITE}/r/`.length);
  assert.match(code, /^KVN-[ABCDEFGHJKLMNPQRSTUVWXYZ23456789]{6}$/);
  assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem("korvane:setting.referral.code"))), code);

  await button(page, "Copy").click();
  await button(page, "Copied").waitFor();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
  await button(page, "Copy referral code").click();
  await page.getByText("Code copied").waitFor();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), code);

  assert.equal(await decodeQr(page), link);

  for (const name of ["Share on Facebook", "Share on X (Twitter)", "Share on WhatsApp"]) await button(page, name).click();
  await page.locator(".chan", { hasText: "Email" }).press("Enter");
  await page.evaluate(() => navigator.clipboard.writeText(""));
  await page.locator(".chan", { hasText: "Copy link" }).click();
  const enc = encodeURIComponent(link);
  const message = encodeURIComponent("I'm using Korvane — join me:");
  assert.deepEqual(await openedLinks(page), [
    `https://www.facebook.com/sharer/sharer.php?u=${enc}`,
    `https://x.com/intent/tweet?text=${message}&url=${enc}`,
    `https://wa.me/?text=${message}%20${enc}`,
    `mailto:?subject=${encodeURIComponent("An invite to try Korvane")}&body=${message}%0D%0A${enc}`,
  ]);
  await page.waitForFunction((expected) => navigator.clipboard.readText().then((text) => text === expected), link);

  // A second visit keeps the code.
  await page.reload();
  await url.filter({ hasText: code }).waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

test("referral: invites move through their statuses into counts, tiers and history", async () => {
  const { context, page, errors } = await openModule("referral");
  const names = ["An Nhiên", "Bảo", "Chí Thanh", "Dung", "Gia Khang", "Hạnh"];
  for (const name of names) {
    await page.getByRole("textbox", { name: "Invitee name" }).fill(name);
    await button(page, "Add invite").click();
  }
  await page.getByRole("textbox", { name: "Invitee email" }).fill("not an address");
  await page.getByRole("textbox", { name: "Invitee name" }).fill("Kiên");
  await button(page, "Add invite").click();
  assert.equal(await page.locator(".rrow").count(), 6);

  const pills = page.locator(".rrow .st");
  for (let i = 1; i < 6; i++) await pills.nth(i).click();
  await pills.nth(5).click();
  assert.deepEqual(await page.locator(".rstat").allTextContents(), ["Invited6", "Activated5", "Reward tokens10,000"]);
  assert.equal(await page.locator(".tiertop").textContent(), "5 friends activated so far5 more friends to reach the Invite 10 tier");
  assert.deepEqual(await page.locator(".hitem .ht").allTextContents(), [
    "From Gia Khang — registered",
    "Invite 5 tier reward — tier milestone",
    "From Dung — registered",
    "From Chí Thanh — registered",
    "From Bảo — registered",
    "From An Nhiên — trialed",
  ]);
  assert.equal(await page.locator(".rrow .av").first().textContent(), "HẠ");

  await page.getByRole("button", { name: "Remove invite for Hạnh" }).click();
  assert.equal(await page.locator(".rrow").count(), 5);
  assert.deepEqual(errors, []);
  await context.close();
});
