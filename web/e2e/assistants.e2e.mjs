// AI Chat, AI Notes and Translate in Chromium, in the browser mode, against the stand-in broker:
// a whole chat (send, stop, regenerate, a refused answer), a note summary and a translation, in
// English and in Vietnamese. The browser mode has no host files, so attachments are left to the
// unit tests.
import assert from "node:assert/strict";
import { afterEach, test } from "node:test";
import { brokerControl, openAppWith, signInToken, useBrowser } from "./harness.mjs";

const chromium = useBrowser();
afterEach(() => brokerControl.reset());

/** The app opened on one module, signed in, with the tour and the daily claim out of the way. */
async function openModule(module, lang) {
  const token = await signInToken("assistants@example.com");
  return openAppWith(chromium.browser, { "ui.activeModule": module, "auth.jwt": token, lang });
}

const stored = (page, key) => page.evaluate((k) => JSON.parse(localStorage.getItem(`korvane:${k}`) ?? "null"), key);

for (const lang of ["en", "vi"]) {
  const vi = lang === "vi";

  test(`AI Chat (${lang}): send, stop a hanging answer, regenerate, and a refused answer`, async () => {
    const { context, page, errors } = await openModule("chat", lang);
    const composer = page.getByPlaceholder(vi ? "Nhắn cho trợ lý… (Enter để gửi)" : "Message the assistant… (Enter to send)");
    const thread = page.locator(".cthread");
    await page.getByText(vi ? "Trợ lý Tessaly của bạn" : "Your Tessaly assistant").waitFor();

    await composer.fill("Hello there");
    await composer.press("Enter");
    await thread.getByText(`Stand-in answer (${lang}): Hello there`).waitFor();
    await thread.getByText(/^Used ~[\d,]+ tokens · cloud · zero-retention$/).waitFor();

    await brokerControl.rule({ path: "/inference", hang: true, times: 1 });
    await composer.fill("Slow one");
    await composer.press("Enter");
    const stop = page.getByRole("button", { name: vi ? "Dừng tạo câu trả lời" : "Stop generating" });
    await stop.click();
    await thread.getByText(vi ? "Đã dừng tạo câu trả lời." : "Generation stopped.").waitFor();
    await page.getByRole("button", { name: vi ? "Thử lại" : "Retry" }).click();
    await thread.getByText(`Stand-in answer (${lang}): Slow one`).waitFor();
    assert.equal(await thread.getByText(vi ? "Đã dừng tạo câu trả lời." : "Generation stopped.").count(), 0);

    await brokerControl.rule({ path: "/inference", status: 402, times: 1 });
    await composer.fill("One more");
    await composer.press("Enter");
    await thread.getByText("Out of tokens — buy tokens or claim your daily grant.").waitFor();

    const [saved] = await stored(page, "chat.threads");
    assert.equal(saved.title, "Hello there");
    assert.deepEqual(
      saved.messages.map((m) => [m.role, m.error ?? false]),
      [["u", false], ["a", false], ["u", false], ["a", false], ["u", false], ["a", true]],
    );
    await page.reload();
    await page.locator(".cthread").getByText("Out of tokens — buy tokens or claim your daily grant.").waitFor();
    assert.deepEqual(errors, []);
    await context.close();
  });

  test(`AI Notes (${lang}): a summary of the open note, then a refused run`, async () => {
    const { context, page, errors } = await openModule("notes", lang);
    const summarize = page.getByRole("button", { name: vi ? "Tóm tắt bằng AI" : "Summarize with AI" });
    await summarize.click();
    await page.getByText(`Stand-in answer (${lang}): Summarize this note in 3 concise bullet points.`).waitFor();
    await page.getByText(vi ? "Tóm tắt của AI" : "AI summary").waitFor();

    await brokerControl.rule({ path: "/inference", status: 502, times: 1 });
    await page.getByRole("button", { name: vi ? "Việc cần làm" : "Action items" }).click();
    await page.getByText("The AI node is unavailable right now — please retry.").waitFor();
    const [welcome] = await stored(page, "notes.items");
    assert.equal(welcome.summaryKind, "summary");
    assert.deepEqual(errors, []);
    await context.close();
  });

  test(`Translate (${lang}): a translation into the history, then a refused one`, async () => {
    const { context, page, errors } = await openModule("translate", lang);
    const source = page.getByPlaceholder(vi ? "Nhập hoặc dán văn bản bạn muốn dịch…" : "Type or paste the text you want to translate…");
    await source.fill("Good morning");
    await page.getByRole("combobox").nth(1).selectOption("Vietnamese");
    const translate = page.getByRole("button", { name: vi ? "Dịch" : "Translate", exact: true });
    await translate.click();
    const answer = "Stand-in answer (any): Translate the text below into Vietnamese. Return only the translation, no notes.";
    await page.locator(".trotext").getByText(answer).waitFor();
    await page.locator(".trhist").getByText(vi ? "Bất kỳ → Vietnamese" : "Any → Vietnamese").waitFor();

    await brokerControl.rule({ path: "/inference", status: 500, body: "node crashed", times: 1 });
    await translate.click();
    await page.getByText("Broker error 500 — node crashed").waitFor();
    assert.equal((await stored(page, "translate.history")).length, 1);
    assert.deepEqual(errors, []);
    await context.close();
  });
}
