// The Files view in Chromium, in the browser mode: no host, so every listing is empty and every
// change of files is refused with the browser texts; the document assistant still reaches the broker.
import assert from "node:assert/strict";
import { afterEach, test } from "node:test";
import { brokerControl, openAppWith, signInToken, useBrowser } from "./harness.mjs";

const chromium = useBrowser();
afterEach(() => brokerControl.reset());

test("the first screen: the browser's first-run card, without buttons", async () => {
  const { context, page, errors } = await openAppWith(chromium.browser);
  await page.getByText("Open in the app to choose a workspace").waitFor();
  assert.equal(await page.getByText("Choose folder…").count(), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test("a stored root opens an empty workspace; changes are refused; the assistant answers about the folder", async () => {
  const { context, page, errors } = await openAppWith(chromium.browser, { "files.root": "/srv/work", "auth.jwt": await signInToken("files@example.com") });
  await page.getByText("Open in the app to browse real files").waitFor();

  await page.getByRole("button", { name: "Create a new folder in the current folder" }).click();
  await page.getByPlaceholder("Folder name…").fill("Q3");
  await page.getByPlaceholder("Folder name…").press("Enter");
  await page.locator(".fstoast.err", { hasText: "Folders can only be created in the desktop app." }).waitFor();
  await page.getByPlaceholder("Folder name…").press("Escape");

  await page.getByRole("button", { name: "Scan this folder for duplicate files" }).click();
  await page.getByText("No duplicates found").waitFor();
  await page.locator(".dupcard").getByRole("button", { name: "Close" }).click();

  const composer = page.getByPlaceholder("Ask about the selected file…");
  await composer.fill("What is here?");
  await composer.press("Enter");
  await page.locator(".thread .cost").waitFor();
  const [inference] = (await brokerControl.requests()).filter((r) => r.path.endsWith("/inference"));
  assert.equal(inference.body.messages[1].content, "Context:\nCurrent folder: /srv/work");
  await page.waitForFunction(() => JSON.parse(localStorage.getItem("korvane:setting.files.threads") ?? "{}")[""]?.length === 2);
  assert.deepEqual(errors, []);
  await context.close();
});
