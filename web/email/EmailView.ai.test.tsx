// The AI actions against the stand-in broker on 127.0.0.1: the page's fetch is pointed at it.
import { act, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { useStandInBroker } from "../foundation/testing/standInBroker";
import { openView, sleep, storeSetting, storedSetting, toastText } from "./testing";

vi.setConfig({ testTimeout: 20_000 });

const user = userEvent.setup();
const { signIn, rule, inferences } = useStandInBroker();
beforeEach(signIn);

const answer = (content: string, tokens = 1234) => rule({ path: "/inference", body: { message: { content }, usage: { total_tokens: tokens }, model: "m" }, times: 1 });
const replyBox = () => screen.getByRole<HTMLTextAreaElement>("textbox", { name: "Reply content…" });

describe("summaries", () => {
  it("asks with the message context only, shows and stores the answer with its cost", async () => {
    await answer("• Confirm two invoices\n• Reply before Friday");
    await openView();
    await user.click(screen.getByRole("button", { name: "Summarize" }));
    expect(await screen.findByText(/Confirm two invoices/)).toHaveClass("aisum");
    expect(screen.getByText("Processed on the cloud · ~1,234 tokens · zero-retention")).toBeInTheDocument();
    const [sent] = await inferences();
    const user_ = sent.body.messages.filter((m) => m.role === "user").map((m) => m.content);
    expect(user_[0]).toMatch(/^Context:\nSubject: August payables reconciliation & payment schedule\nFrom: Diep · Tam Phat Accounting\nBody:\nDear Sir,/);
    expect(user_[1]).toBe("Summarize the email below in 3–5 short bullet points in English, highlighting any action items.");
    await act(() => sleep(600));
    expect(storedSetting("email.summaries")).toEqual({
      "seed-1": { text: "• Confirm two invoices\n• Reply before Friday", busy: false, cost: "Processed on the cloud · ~1,234 tokens · zero-retention", error: false },
    });
  });

  it("shows a failure as an error, stores nothing and does not ask again", async () => {
    await rule({ path: "/inference", status: 402, times: 1 });
    await openView();
    await user.click(screen.getByRole("button", { name: "Summarize" }));
    expect(await screen.findByText("Out of tokens — buy tokens or claim your daily grant.")).toHaveClass("aisum err");
    await user.click(screen.getByRole("button", { name: "Summarize" }));
    await user.click(screen.getByRole("button", { name: "Summarize" }));
    await act(() => sleep(600));
    expect(await inferences()).toHaveLength(1);
    expect(storedSetting("email.summaries")).toEqual({});
  });
});

describe("reply drafts", () => {
  it("drafts at once in the chosen tone, signs the answer and saves it as the reply draft", async () => {
    storeSetting("email.signature", "— An");
    await answer("Thank you, Khiem. Thursday morning suits us.", 0);
    await openView();
    await user.click(screen.getByText("Confirm the site-acceptance schedule"));
    await user.click(screen.getByRole("button", { name: "Draft a reply" }));
    await waitFor(() => expect(replyBox()).toHaveValue("Thank you, Khiem. Thursday morning suits us.\n\n— An"));
    // Zero tokens spent keeps the default cost line.
    expect(screen.getByText("Local draft · sending only saves to Sent (local)")).toBeInTheDocument();
    await act(() => sleep(600));
    expect(storedSetting("email.reply.draft.seed-6")).toBe("Thank you, Khiem. Thursday morning suits us.\n\n— An");

    await user.click(screen.getByRole("button", { name: "Tone: Formal" }));
    await user.type(replyBox(), " edited");
    await user.click(screen.getByRole("button", { name: "AI rewrite" }));
    await waitFor(async () => expect(await inferences()).toHaveLength(2));
    const question = (await inferences())[1].body.messages.at(-1)!.content;
    expect(question).toMatch(/^Write a reply to the email below in English, in a friendly tone\./);
    expect(JSON.stringify((await inferences())[1].body)).not.toContain("edited");
  });

  it("shows a failed draft as an error and never puts it in the box", async () => {
    await rule({ path: "/inference", status: 502, times: 1 });
    await openView();
    await user.click(screen.getByRole("button", { name: "Draft a reply" }));
    expect(await within(document.querySelector(".reply") as HTMLElement).findByRole("alert")).toHaveTextContent(
      "Couldn't generate a draft: The AI node is unavailable right now — please retry.",
    );
    expect(replyBox()).toHaveValue("");
    await user.click(within(document.querySelector(".rf") as HTMLElement).getByRole("button", { name: "Send" }));
    expect(toastText()).toContain("The reply draft is empty");
    await act(() => sleep(600));
    expect(storedSetting("email.reply.draft.seed-1")).toBeNull();
  });

  it("drops a draft still being written when another message is selected", async () => {
    await rule({ path: "/inference", hang: true, times: 1 });
    await openView();
    await user.click(screen.getByRole("button", { name: "Draft a reply" }));
    await waitFor(async () => expect(await inferences()).toHaveLength(1));
    expect(screen.getByText("AI is drafting… · processed on the cloud")).toBeInTheDocument();
    await user.click(screen.getByText("Account balance change"));
    await user.click(screen.getByRole("button", { name: "Draft a reply" }));
    await waitFor(() => expect(replyBox().value).toMatch(/^Stand-in answer/));
    expect(replyBox().value).toContain("Write a reply to the email below");
  });
});

describe("compose with AI", () => {
  it("writes the body from the gist and signs it; a failure keeps the body and toasts", async () => {
    storeSetting("email.signature", "— An");
    await answer("Dear Khiem,\nPlease join us next Thursday.");
    await openView();
    await user.click(screen.getByRole("button", { name: "Compose" }));
    const dialog = within(screen.getByRole("dialog"));
    await user.type(dialog.getByPlaceholderText("Enter recipient email…"), "khiem@client.example");
    await user.click(dialog.getByRole("button", { name: "Ask AI to write" }));
    await user.type(dialog.getByPlaceholderText(/politely invite Khiem/), "invite Khiem{Enter}");
    const body = dialog.getByRole("textbox", { name: /Write your message/ });
    await waitFor(() => expect(body).toHaveValue("Dear Khiem,\nPlease join us next Thursday.\n\n— An"));
    expect(dialog.queryByPlaceholderText(/politely invite Khiem/)).toBeNull();
    const context = (await inferences())[0].body.messages.find((m) => m.content.startsWith("Context:"))!.content;
    expect(context).toBe("Context:\nRequest: invite Khiem\nTo: khiem@client.example");

    await rule({ path: "/inference", status: 402, times: 1 });
    await user.click(dialog.getByRole("button", { name: "Ask AI to write" }));
    await user.click(dialog.getByRole("button", { name: "AI write draft" }));
    await waitFor(() => expect(toastText()).toContain("AI error: Out of tokens — buy tokens or claim your daily grant."));
    expect(body).toHaveValue("Dear Khiem,\nPlease join us next Thursday.\n\n— An");
  });
});
