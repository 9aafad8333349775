// The app shell in Chromium, in the browser mode: first start with the tour and the sign-in
// against the stand-in broker, the language and theme switches, and the window sizes.
import assert from "node:assert/strict";
import { afterEach, test } from "node:test";
import { SIGN_IN_CODE } from "./broker/server.mjs";
import { brokerControl, openApp, openAppWith, useBrowser } from "./harness.mjs";

const chromium = useBrowser();
afterEach(() => brokerControl.reset());

const MIN_SIZE = { width: 860, height: 560 };
const LARGE_SIZE = { width: 1920, height: 1080 };

/** Stores settings the way the app does (local storage, then the change event), without a reload. */
function setSettings(page, settings) {
  return page.evaluate((entries) => {
    for (const [name, value] of Object.entries(entries)) {
      localStorage.setItem(`korvane:setting.${name}`, JSON.stringify(value));
      window.dispatchEvent(new CustomEvent("korvane:setting", { detail: { key: name } }));
    }
  }, settings);
}

/** A returning user: tour seen, no automatic daily claim (so no sign-in modal at start). */
async function openQuietApp(size = MIN_SIZE, settings = {}) {
  const opened = await openAppWith(chromium.browser, settings, (page) => page.setViewportSize(size));
  await opened.page.locator(".win .rail").waitFor();
  return opened;
}

const tourStep = (page) => page.locator(".tour-step").textContent();

test("first start: the tour and the sign-in modal open together; typing never moves the tour", async () => {
  const { context, page, errors } = await openApp(chromium.browser);
  await page.setViewportSize(MIN_SIZE);
  const field = page.locator(".signin-inp");
  await field.waitFor();
  await page.locator(".tour-pop").waitFor();
  assert.equal(await tourStep(page), "1 of 5");

  await field.fill("new.user@example.com");
  await field.press("ArrowLeft");
  await field.press("Enter");
  await page.getByText("Enter the 6-digit code sent to").waitFor();
  await field.pressSequentially("12ab3456789");
  assert.equal(await field.inputValue(), SIGN_IN_CODE);
  await field.press("Escape");
  await field.press("Enter");
  await page.getByText("Signed in — welcome!").waitFor();
  await page.locator(".signin-backdrop").waitFor({ state: "detached" });
  assert.equal(await tourStep(page), "1 of 5");

  // The new account's balance, then the daily claim and its pop-up.
  await page.locator(".chip.token b", { hasText: "20,000" }).waitFor();
  await page.keyboard.press("Escape");
  await page.locator(".tour").waitFor({ state: "detached" });
  await page.getByText("Claim daily tokens").click();
  await page.locator(".dr-amount", { hasText: "+5,000" }).waitFor();
  assert.equal(await page.locator(".dr-label").textContent(), "Daily free tokens");
  await page.locator(".chip.token b", { hasText: "25,000" }).waitFor();
  assert.equal(await page.locator(".claim.done").textContent(), "Claimed today");
  await page.locator(".dailyreward").waitFor({ state: "detached", timeout: 5000 });

  // Closed once, the tour does not open by itself again; the help button replays it.
  await page.reload();
  await page.locator(".chip.token b", { hasText: "25,000" }).waitFor();
  await page.waitForTimeout(1200);
  assert.equal(await page.locator(".tour").count(), 0);
  await page.getByRole("button", { name: "Take a tour" }).click();
  assert.equal(await tourStep(page), "1 of 5");
  assert.deepEqual(errors, []);
  await context.close();
});

test("the tour walks its five steps with each pop-up inside the window, at both sizes", async () => {
  for (const size of [MIN_SIZE, LARGE_SIZE]) {
    const { context, page } = await openQuietApp(size);
    await page.getByRole("button", { name: "Take a tour" }).click();
    for (let step = 1; step <= 5; step++) {
      assert.equal(await tourStep(page), `${step} of 5`);
      const box = await page.locator(".tour-pop").boundingBox();
      assert.ok(box.x >= 0 && box.y >= 0, `step ${step} at ${size.width}: ${JSON.stringify(box)}`);
      assert.ok(box.x + box.width <= size.width && box.y + box.height <= size.height, `step ${step}: ${JSON.stringify(box)}`);
      const spotted = await page.locator(".tour-spot").count();
      assert.equal(spotted, step === 1 || step === 5 ? 0 : 1);
      await page.keyboard.press("ArrowRight");
    }
    await page.locator(".tour").waitFor({ state: "detached" });
    await context.close();
  }
});

test("the spotlight follows a resize of the window", async () => {
  const { context, page } = await openQuietApp(LARGE_SIZE);
  await page.getByRole("button", { name: "Take a tour" }).click();
  await page.keyboard.press("ArrowRight");
  const before = await page.locator(".tour-spot").boundingBox();
  await page.setViewportSize(MIN_SIZE);
  // The rail's height between the title bar and the status bar, grown by 6 px at each end.
  const expected = MIN_SIZE.height - 44 - 25 + 12;
  await page.waitForFunction((h) => document.querySelector(".tour-spot").getBoundingClientRect().height === h, expected);
  assert.ok(before.height > expected);
  await context.close();
});

/** Every text the shell shows: text nodes and the tooltips, labels and placeholders of visible elements. */
function visibleTexts(page) {
  return page.evaluate(() => {
    const texts = new Set();
    for (const el of document.querySelectorAll(".win, .win *")) {
      if (el.getClientRects().length === 0 || getComputedStyle(el).visibility === "hidden") continue;
      for (const node of el.childNodes) if (node.nodeType === Node.TEXT_NODE && node.textContent.trim()) texts.add(node.textContent.trim());
      for (const name of ["title", "aria-label", "placeholder", "alt"]) if (el.getAttribute(name)) texts.add(el.getAttribute(name));
    }
    return [...texts];
  });
}

/** Visits every state of the shell and All apps and gathers what each shows. */
async function shellTexts(page) {
  const seen = new Set();
  const collect = async () => (await visibleTexts(page)).forEach((text) => seen.add(text));
  await collect();
  await page.locator(".railtoggle").click();
  await collect();
  await page.locator(".rail .rnav").nth(2).click(); // All apps
  await page.locator(".appsgrid").waitFor();
  await collect();
  await page.locator(".manage").first().click();
  await collect();
  await page.keyboard.press("Escape");
  await page.locator(".apptab").nth(1).click();
  await page.locator(".appsearch input").fill("zzz");
  await collect();
  await page.locator(".appsearch input").fill("");
  await page.locator(".helpbtn").click();
  for (let step = 0; step < 5; step++) {
    await collect();
    await page.keyboard.press("ArrowRight");
  }
  await page.evaluate(() => window.dispatchEvent(new Event("korvane:signin")));
  await collect();
  return seen;
}

// Texts that are the same in both languages: English by design (the window controls' tooltips, the
// low-balance notice, the tour's accessible name, the recommendations' "Coming soon"), the brand,
// loanwords that Vietnamese uses as they are, the default initials, the version stamp, digits and signs.
const SAME_IN_BOTH = new Set([
  "Close",
  "Minimize",
  "Zoom",
  "Low token balance",
  "You have 0 tokens left. Top up to keep using AI.",
  "Product tour",
  "Coming soon",
  "Korvane",
  "KVN - Korvane ·",
  "Email",
  "CRM",
  "Marketing",
  "VL",
]);
const isLanguageFree = (text) => SAME_IN_BOTH.has(text) || /^[\d\s.,:·~+×–?/-]*$/.test(text) || /v\d+\.\d+\.\d+/.test(text);

test("switching to Vietnamese translates every visible text of the shell, without a reload", async () => {
  const english = await openQuietApp(MIN_SIZE);
  const englishTexts = await shellTexts(english.page);
  await english.context.close();

  const { context, page, errors } = await openQuietApp(MIN_SIZE);
  await page.evaluate(() => window.__notReloaded = true);
  await setSettings(page, { lang: "vi" });
  await page.getByText("Tệp luôn nằm trên thiết bị của bạn").waitFor();
  assert.equal(await page.locator(".bar .name").textContent(), "KVN - Korvane · Tệp");
  const vietnameseTexts = await shellTexts(page);
  assert.equal(await page.evaluate(() => window.__notReloaded), true);

  const untranslated = [...vietnameseTexts].filter((text) => englishTexts.has(text) && !isLanguageFree(text));
  assert.deepEqual(untranslated, []);
  assert.ok(vietnameseTexts.has("Bước 3/5"), [...vietnameseTexts].join(" | "));
  assert.deepEqual(errors, []);
  await context.close();
});

test("the theme button cycles dark, light and system on the root element", async () => {
  const { context, page } = await openQuietApp(MIN_SIZE);
  const theme = () => page.evaluate(() => document.documentElement.getAttribute("data-theme"));
  const button = page.locator(".themebtn");
  const panel = () => page.evaluate(() => getComputedStyle(document.querySelector(".bar")).backgroundColor);
  await page.emulateMedia({ colorScheme: "light" });
  assert.equal(await theme(), null);
  assert.equal(await panel(), "rgb(13, 20, 34)");
  await button.click();
  assert.equal(await button.getAttribute("title"), "Theme: Light");
  await page.waitForFunction(() => document.documentElement.dataset.theme === "light");
  assert.equal(await panel(), "rgb(255, 255, 255)");
  assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector(".rail")).backgroundColor), "rgb(10, 15, 24)");
  await button.click();
  assert.equal(await button.getAttribute("title"), "Theme: System");
  assert.equal(await theme(), "light");
  await page.emulateMedia({ colorScheme: "dark" });
  await page.reload();
  await page.locator(".themebtn").waitFor();
  assert.equal(await theme(), null);
  await page.locator(".themebtn").click();
  assert.equal(await page.locator(".themebtn").getAttribute("title"), "Theme: Dark");
  assert.equal(await theme(), null);
  await context.close();
});

test("the frame fills the window at the smallest and a large size, with nothing cut off", async () => {
  for (const [size, lang] of [[MIN_SIZE, "en"], [MIN_SIZE, "vi"], [LARGE_SIZE, "vi"]]) {
    const { context, page } = await openQuietApp(size, {
      lang,
      "ui.railExpanded": true,
      "apps.enabled": { files: true, chat: true, accounting: true, marketing: true, email: true, crm: true },
    });
    await page.locator(".rail.expanded").waitFor();
    const layout = await page.evaluate(() => {
      const box = (selector) => document.querySelector(selector).getBoundingClientRect();
      const overflows = (selector) => {
        const el = document.querySelector(selector);
        return el.scrollWidth > el.clientWidth;
      };
      return {
        win: box(".win"),
        pageScrolls: document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth,
        barOverflows: overflows(".bar"),
        chipsRight: box(".chips").right,
        statusBottom: box(".statusbar").bottom,
        railItems: document.querySelectorAll(".rail .rnav").length,
      };
    });
    const where = `${size.width}x${size.height} ${lang}`;
    assert.deepEqual([layout.win.width, layout.win.height], [size.width, size.height], where);
    assert.equal(layout.pageScrolls, false, where);
    assert.equal(layout.barOverflows, false, where);
    assert.ok(layout.chipsRight <= size.width - 14, where);
    assert.equal(layout.statusBottom, size.height, where);
    assert.equal(layout.railItems, 6 + 3 + 1, where);
    // A rail longer than the window scrolls, so the avatar row stays reachable.
    await page.locator(".avrow").scrollIntoViewIfNeeded();
    assert.ok(await page.locator(".avrow").isVisible(), where);
    await context.close();
  }
});
