// Figures: how long the built app takes in Chromium to show a folder of 10,000 entries on the
// first screen, with a stand-in desktop bridge (listing from memory, settings in memory): from
// the view's folder listing request to every row in the document, and from page load.
//   node files/view.chromium-bench.mjs [DIST]     (DIST: a build folder, default ../build/dist)
import path from "node:path";
import { chromium } from "playwright-core";
import { startStaticServer } from "../e2e/static-server.mjs";

const dist = path.resolve(process.argv[2] ?? path.join(import.meta.dirname, "../../build/dist"));
const COUNT = Number(process.env.BENCH_COUNT ?? 10_000);
const RUNS = Number(process.env.BENCH_RUNS ?? 5);

// Runs in the page before its own scripts: the bridge the desktop shell would inject.
function installBridge(count) {
  const exts = ["pdf", "docx", "xlsx", "csv", "png", "txt", "md", "zip", ""];
  const entries = Array.from({ length: count }, (_, i) => {
    const ext = exts[i % exts.length];
    const name = `file-${i}${ext ? `.${ext}` : ""}`;
    return { name, path: `/bench/${name}`, is_dir: i % 50 === 0, size: 1000 + i, modified: 1_700_000_000 + ((i * 7919) % 100000), ext };
  });
  const store = new Map([
    ["setting.files.root", "/bench"],
    ["setting.tour.seen", true],
    ["setting.token.autoDaily", false],
  ]);
  const answers = {
    enc_status: () => ({ encrypted: false, unlocked: true }),
    "plugin:store|load": () => 1,
    "plugin:store|get": ({ key }) => [store.get(key) ?? null, store.has(key)],
    "plugin:store|set": ({ key, value }) => void store.set(key, value),
    "plugin:store|save": () => null,
    "plugin:store|entries": () => [...store],
    list_dir: ({ path }) => {
      window.__listedAt ??= performance.now();
      return path === "/bench" ? entries : [];
    },
    home_dir: () => "/bench",
    keychain_get: () => null,
  };
  window.__KORVANE__ = {
    invoke: async (command, args = {}) => {
      const answer = answers[command];
      if (!answer) throw `Command ${command} not found`;
      return answer(args);
    },
    assetUrl: (p) => `data:,${encodeURIComponent(p)}`,
  };
}

const app = await startStaticServer(dist);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
const times = [];
const viewTimes = [];
for (let run = 0; run < RUNS; run++) {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
  await context.addInitScript(installBridge, COUNT);
  const page = await context.newPage();
  const start = Date.now();
  await page.goto(app.url);
  const shownAt = await page.waitForFunction(
    (n) => document.querySelectorAll(".frow").length === n && performance.now(),
    COUNT,
    { timeout: 60_000, polling: "raf" },
  );
  times.push(Date.now() - start);
  viewTimes.push(Math.round((await shownAt.jsonValue()) - (await page.evaluate(() => window.__listedAt))));
  await context.close();
}
await browser.close();
await app.close();
const figures = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  return `min ${sorted[0]} ms, median ${sorted[Math.floor(sorted.length / 2)]} ms, max ${sorted.at(-1)} ms`;
};
console.log(`Files view, ${COUNT.toLocaleString("en-US")} entries, Chromium, ${RUNS} runs:`);
console.log(`  listing request to every row shown: ${figures(viewTimes)}`);
console.log(`  page load to every row shown:       ${figures(times)}`);
