// Email in Chromium with a mailbox of a few thousand mails: the list draws only the rows in or near
// view, and scrolling, opening, searching and archiving still reach every mail.
import assert from "node:assert/strict";
import { test } from "node:test";
import { openApp, useBrowser } from "./harness.mjs";

const chromium = useBrowser();
const MAILS = 3000;
// Well above a screenful of rows plus the rows drawn beyond each edge, far below the whole list.
const FEW_ROWS = 60;

function mail(i) {
  const body = `Hello, this is mail ${i} of the long list. Reference code zq${i}x for the records.`;
  return {
    id: `long-${i}`,
    folder: "inbox",
    from: `Sender Nguyễn ${i}`,
    addr: `sender${i}@example.com`,
    subj: `Long list mail ${i}`,
    snip: body.slice(0, 90),
    body,
    time: "09:30 AM",
    when: ["12/03", "09:30 AM"],
    read: i % 3 !== 2,
    starred: i % 11 === 0,
    prio: i % 13 === 0,
    avatar: "S",
    ...(i % 7 === 0 ? { lbl: { id: "lb-work", text: "Work", cls: "work" } } : {}),
    ...(i % 17 === 0 ? { attachments: [{ name: `sheet-${i}.xlsx`, path: `/docs/sheet-${i}.xlsx` }] } : {}),
  };
}

async function openLongMailbox() {
  const opened = await openApp(chromium.browser);
  const { page } = opened;
  await page.setViewportSize({ width: 1280, height: 800 });
  const entries = {
    "setting.ui.activeModule": "email",
    "setting.tour.seen": true,
    "setting.token.autoDaily": false,
    "email.messages": Array.from({ length: MAILS }, (_, i) => mail(i)),
  };
  await page.evaluate((all) => {
    for (const [key, value] of Object.entries(all)) localStorage.setItem(`korvane:${key}`, JSON.stringify(value));
  }, entries);
  await page.reload();
  await page.locator(".mrows [role=listitem]").first().waitFor();
  return opened;
}

const drawn = (page) => page.locator(".mrows [role=listitem]").count();
const subject = (page) => page.locator(".rdhead h2").textContent();
const search = (page) => page.getByRole("searchbox", { name: "Search mail…" });

/** Waits until the selected row is drawn and wholly inside the list's visible part; its id. */
async function selectedRowInView(page) {
  const handle = await page.waitForFunction(() => {
    const list = document.querySelector(".mrows").getBoundingClientRect();
    const row = document.querySelector(".mrow.sel");
    const box = row?.getBoundingClientRect();
    return box && box.top >= list.top - 1 && box.bottom <= list.bottom + 1 ? row.dataset.id : false;
  });
  return handle.jsonValue();
}

test("a long inbox draws few rows, scrolls to its last mail and opens it", async () => {
  const { context, page, errors } = await openLongMailbox();
  assert.equal(await page.locator(".mlcount").textContent(), `${MAILS / 3} unread · ${MAILS} messages`);
  assert.equal(await subject(page), "Long list mail 0");
  const first = await drawn(page);
  assert.ok(first > 3 && first < FEW_ROWS, `${first} rows drawn`);
  assert.equal(await page.locator(".mrows[role=list] > [role=listitem]").count(), first);

  // Rows are measured as they are drawn, so the list's height can change while it scrolls.
  await page.waitForFunction((id) => {
    const list = document.querySelector(".mrows");
    list.scrollTop = list.scrollHeight;
    const row = list.querySelector(`[data-id="${id}"]`);
    return row !== null && row.getBoundingClientRect().bottom <= list.getBoundingClientRect().bottom + 1;
  }, `long-${MAILS - 1}`);
  assert.ok((await drawn(page)) < FEW_ROWS);
  await page.locator(`.mrow[data-id="long-${MAILS - 1}"]`).click();
  assert.equal(await subject(page), `Long list mail ${MAILS - 1}`);
  assert.equal(await selectedRowInView(page), `long-${MAILS - 1}`);
  assert.equal(await page.locator(".mlcount").textContent(), `${MAILS / 3 - 1} unread · ${MAILS} messages`);

  // Archiving moves the selection to the first mail, which is brought back into view.
  await page.locator("section.read").getByRole("button", { name: "Archive" }).click();
  assert.equal(await subject(page), "Long list mail 0");
  assert.equal(await selectedRowInView(page), "long-0");
  assert.deepEqual(errors, []);
  await context.close();
});

test("a search finds a mail deep in the list; clearing it shows the opened mail in place", async () => {
  const { context, page, errors } = await openLongMailbox();
  await search(page).fill("ZQ2718X");
  assert.equal(await page.locator(".mlcount").textContent(), `1 of ${MAILS} messages match`);
  assert.deepEqual(await page.locator(".mrow .msubj").allTextContents(), ["Long list mail 2718"]);
  await page.locator(".mrow", { hasText: "Long list mail 2718" }).click();
  assert.equal(await subject(page), "Long list mail 2718");

  // Marks are ignored: "nguyen 2" finds the senders 2, 20-29, 200-299 and 2000-2999.
  await search(page).fill("nguyen 2");
  assert.equal(await page.locator(".mlcount").textContent(), `1111 of ${MAILS} messages match`);
  assert.equal(await selectedRowInView(page), "long-2718");
  assert.ok((await drawn(page)) < FEW_ROWS);

  await search(page).fill("");
  assert.equal(await selectedRowInView(page), "long-2718");
  assert.ok((await drawn(page)) < FEW_ROWS);
  assert.equal(await subject(page), "Long list mail 2718");
  assert.deepEqual(errors, []);
  await context.close();
});
