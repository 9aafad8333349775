// Figures: how long the built app takes in Chromium to show the first screen of a folder of
// 10,000 entries, in the list and in the grid, with a stand-in desktop bridge (listing from
// memory, settings in memory), until the listing is filled to its bottom edge (or holds every
// entry), laid out: from page load and from the view's first listing request (both include the
// app's own start), and from the click that goes back up from an empty sub-folder (the listing
// alone, in an app that has settled).
//   node files/view.chromium-bench.mjs [DIST]     (DIST: a build folder, default ../build/dist)
import path from "node:path";
import { chromium } from "playwright-core";
import { installStandInHost } from "../e2e/files-stand-in-host.mjs";
import { startStaticServer } from "../e2e/static-server.mjs";

const dist = path.resolve(process.argv[2] ?? path.join(import.meta.dirname, "../../build/dist"));
const COUNT = Number(process.env.BENCH_COUNT ?? 10_000);
const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const ITEM = { list: ".frow", grid: ".gcard" };

// In the page: true once the listing's items reach its bottom edge or all of them are there.
function firstScreenShown({ selector, count }) {
  const items = document.querySelectorAll(selector);
  const listing = document.querySelector(".flist");
  if (!listing || items.length === 0) return false;
  const filled = items.length === count || items[items.length - 1].getBoundingClientRect().bottom >= listing.getBoundingClientRect().bottom;
  return filled && { at: performance.now(), drawn: items.length };
}

const app = await startStaticServer(dist);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
const figures = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  return `min ${sorted[0]} ms, median ${sorted[Math.floor(sorted.length / 2)]} ms, max ${sorted.at(-1)} ms`;
};
console.log(`Files view, ${COUNT.toLocaleString("en-US")} entries, Chromium, ${RUNS} runs each:`);
for (const view of ["list", "grid"]) {
  const times = [];
  const viewTimes = [];
  const backTimes = [];
  let drawn = 0;
  for (let run = 0; run < RUNS; run++) {
    const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
    await context.addInitScript(installStandInHost, { count: COUNT, settings: { "files.view": view } });
    const page = await context.newPage();
    const start = Date.now();
    await page.goto(app.url);
    const shown = await page.waitForFunction(firstScreenShown, { selector: ITEM[view], count: COUNT }, { timeout: 60_000, polling: "raf" });
    times.push(Date.now() - start);
    const { at, drawn: n } = await shown.jsonValue();
    drawn = n;
    viewTimes.push(Math.round(at - (await page.evaluate(() => window.__listedAt))));
    await page.locator(`${ITEM[view]}.folder`).first().dblclick();
    await page.locator(".fempty").waitFor();
    await page.waitForTimeout(300);
    const clickedAt = await page.evaluate(() => {
      document.querySelector("button[aria-label='Go to parent folder']").click();
      return performance.now();
    });
    const back = await page.waitForFunction(firstScreenShown, { selector: ITEM[view], count: COUNT }, { timeout: 60_000, polling: "raf" });
    backTimes.push(Math.round((await back.jsonValue()).at - clickedAt));
    await context.close();
  }
  console.log(`  ${view} (${drawn.toLocaleString("en-US")} items drawn):`);
  console.log(`    listing request to first screen shown: ${figures(viewTimes)}`);
  console.log(`    page load to first screen shown:       ${figures(times)}`);
  console.log(`    back up from an empty sub-folder:      ${figures(backTimes)}`);
}
await browser.close();
await app.close();
