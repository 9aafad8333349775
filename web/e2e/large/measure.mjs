// Figures, not a test: how long each view takes to show its first screen and to answer a search,
// with the starting sample data and with the large workspace of generate.mjs, in Debian's
// Chromium (browser mode: the map in local storage under "korvane:").
//
//   node e2e/large/measure.mjs        (E2E_DIST names the build folder, default ../build/dist)
import { existsSync } from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";
import { startStaticServer } from "../static-server.mjs";
import { generateWorkspace } from "./generate.mjs";

const here = import.meta.dirname;
const dist = path.resolve(process.env.E2E_DIST ?? path.join(here, "../../../build/dist"));
if (!existsSync(path.join(dist, "index.html"))) {
  console.error(`measure: no build in ${dist}`);
  process.exit(1);
}

const large = generateWorkspace();
const SEARCH_TIMEOUT_MS = 60_000;

/**
 * Each view: its record keys, the element of its first screen, what shows that the stored records
 * (not the sample data a view shows while they load) are on it, its search box, what changes when
 * the search has answered (rows, or the count line where rows are hidden in place) and its rows.
 */
const VIEWS = [
  { id: "crm", keys: ["crm.contacts", "crm.tasks"], first: ".crm-rowname", loaded: [".crm-total", "^10000$"], search: ".crm-view input[aria-label^='Search']", rows: ".crm-rowname", drawn: ".crm-rowname", needle: large["crm.contacts"][4321].name },
  { id: "crm board", keys: ["crm.contacts", "crm.tasks"], settings: { "setting.crm.viewPrefs": { viewMode: "board" } }, first: ".crm-col .crm-rowname", loaded: [".crm-total", "^10000$"], search: ".crm-view input[aria-label^='Search']", rows: ".crm-rowname", drawn: ".crm-rowname", needle: large["crm.contacts"][4321].name },
  { id: "accounting", keys: ["accounting.tx"], first: "table tbody tr", loaded: [".txcount", "^20,000 "], search: ".tsearch input", rows: "table tbody tr", drawn: "table tbody tr", needle: "Blue Lotus" },
  { id: "chat", keys: ["chat.threads"], first: ".clist", loaded: [".citem", ""], search: ".csearch input", rows: ".citem:not(.hide)", drawn: ".citem", needle: large["chat.threads"][123].title },
  { id: "email", keys: ["email.messages"], first: ".mrows [role=listitem]", loaded: [".mlcount", "\\d{4} messages"], search: ".msearch input", rows: ".mlcount", drawn: ".mrows [role=listitem]", needle: large["email.messages"][321].subj },
];

// Marks "first-screen" when the view's first element appears, and, where the view's stored
// records are given, only once they show; from the page's first script on.
function markFirstScreen({ first, loaded }) {
  const check = () => {
    if (!document.querySelector(first)) return false;
    if (loaded) {
      const shown = document.querySelector(loaded[0]);
      if (!shown || !new RegExp(loaded[1]).test(shown.textContent.trim())) return false;
    }
    performance.mark("first-screen");
    return true;
  };
  new MutationObserver((_, observer) => check() && observer.disconnect()).observe(document, { childList: true, subtree: true, characterData: true });
}

// Types the needle into the search box at once and resolves with the time until the rows change.
function timeSearch({ search, rows, needle, timeout }) {
  const input = document.querySelector(search);
  if (!input) return Promise.resolve(null);
  const shape = () => {
    const all = document.querySelectorAll(rows);
    return `${all.length}|${all[0]?.textContent ?? ""}`;
  };
  const before = shape();
  return new Promise((resolve) => {
    performance.mark("search-start");
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, needle);
    input.dispatchEvent(new Event("input", { bubbles: true }));
    const poll = () => {
      if (shape() !== before) {
        resolve(performance.measure("search", "search-start").duration);
      } else if (performance.now() - performance.getEntriesByName("search-start")[0].startTime > timeout) {
        resolve(null);
      } else {
        requestAnimationFrame(poll);
      }
    };
    requestAnimationFrame(poll);
  });
}

/** {first, search, rows} of one view, or {error} when its records do not fit in local storage. */
async function measureView(browser, appUrl, view, workspace) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  try {
    await page.goto(appUrl);
    const entries = { "setting.ui.activeModule": view.id.split(" ")[0], "setting.tour.seen": true, "setting.token.autoDaily": false, ...view.settings };
    if (workspace) for (const key of view.keys) entries[key] = workspace[key];
    const stored = await page.evaluate((all) => {
      localStorage.clear();
      try {
        for (const [key, value] of Object.entries(all)) localStorage.setItem(`korvane:${key}`, JSON.stringify(value));
        return null;
      } catch (err) {
        return String(err.name);
      }
    }, entries);
    if (stored) return { error: `does not fit in local storage (${stored})` };
    await page.addInitScript(markFirstScreen, { first: view.first, loaded: workspace ? view.loaded : null });
    await page.reload();
    await page.waitForFunction(() => performance.getEntriesByName("first-screen").length > 0, undefined, { timeout: 120_000 });
    const first = await page.evaluate(() => performance.getEntriesByName("first-screen")[0].startTime);
    const rows = await page.locator(view.drawn).count();
    // An empty list (a fresh chat has no threads) has nothing a search could change.
    if (rows === 0) return { first, search: null, rows };
    const search = await page.evaluate(timeSearch, { search: view.search, rows: view.rows, needle: view.needle, timeout: SEARCH_TIMEOUT_MS });
    return { first, search, rows };
  } catch (err) {
    return { error: String(err.message).split("\n")[0] };
  } finally {
    await context.close();
  }
}

const ms = (value) => (value === null || value === undefined ? "—" : `${value.toFixed(0)} ms`);
const sizeOf = (view) => view.keys.reduce((sum, key) => sum + JSON.stringify(large[key]).length, 0);

const app = await startStaticServer(dist);
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium", args: ["--no-sandbox", "--disable-gpu"] });
try {
  const rows = [];
  for (const view of VIEWS) {
    const sample = await measureView(browser, app.url, view, null);
    const big = await measureView(browser, app.url, view, large);
    rows.push([
      view.id,
      `${(sizeOf(view) / 1e6).toFixed(1)} M chars`,
      sample.error ?? ms(sample.first),
      big.error ?? ms(big.first),
      big.error ? "" : String(big.rows),
      sample.rows === 0 ? "no rows" : ms(sample.search),
      big.error ? "" : ms(big.search),
    ]);
  }
  const head = ["view", "large records", "first screen (sample)", "first screen (large)", "rows drawn (large)", "search (sample)", "search (large)"];
  const widths = head.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
  const line = (cells) => `| ${cells.map((c, i) => c.padEnd(widths[i])).join(" | ")} |`;
  console.log(line(head));
  console.log(line(widths.map((w) => "-".repeat(w))));
  for (const row of rows) console.log(line(row));
} finally {
  await browser.close();
  await app.close();
}
