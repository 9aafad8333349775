// Generation against the stand-in broker on 127.0.0.1: the page's fetch is pointed at it.
import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { useStandInBroker } from "../foundation/testing/standInBroker";
import { SAMPLE_BRIEF, type MarketingOutput } from "./model";
import { buildPostPrompt, buildVariantPrompt } from "./prompts";
import { historyTitles, openView, resultText, stored } from "./testing";

vi.setConfig({ testTimeout: 20_000 });

const user = userEvent.setup();
const { signIn, rule, inferences } = useStandInBroker();
beforeEach(signIn);

const answer = (content: string, tokens = 100) => ({ path: "/inference", body: { message: { content }, usage: { total_tokens: tokens } }, times: 1 });
const outputs = () => stored<MarketingOutput[]>("marketing.outputs")!;
const card = (tag: string) => document.querySelector<HTMLElement>(`.altcard[data-tag="${tag}"]`)!;
const scores = () => [...document.querySelectorAll(".abrow")].map((r) => r.textContent);

describe("Marketing generation", () => {
  it("generates version A from the form, keeps it as a draft, then variants B and C compared with A", async () => {
    await rule(answer("Cold brew is back! Try it today. #ColdBrew", 321));
    await openView();
    await user.click(screen.getByRole("button", { name: "Generate" }));
    await waitFor(() => expect(resultText()).toBe("Cold brew is back! Try it today. #ColdBrew"));

    const [sent] = await inferences();
    expect(sent.body.messages.map((m) => m.role)).toEqual(["system", "user"]);
    expect(sent.body.messages[1].content).toBe(
      buildPostPrompt({ tpl: "Facebook Post", brief: SAMPLE_BRIEF, platform: "Facebook", length: "Medium", tone: "Friendly, approachable", lang: "English" }),
    );
    expect(sent.body.language).toBe("en");
    const title = `${SAMPLE_BRIEF.slice(0, 46)}…`;
    expect(historyTitles()[0]).toBe(title);
    expect(outputs()[0]).toMatchObject({ title, tokens: 321, st: "dft", stLabel: "Draft", brief: SAMPLE_BRIEF, channel: "Facebook" });
    expect(outputs()[0].when).toMatch(/^today \d\d:\d\d$/);
    expect(screen.getByText(/^Used ~321 tokens$/)).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Save draft" }));
    expect(screen.getByRole("button", { name: "Already auto-saved" })).toBeInTheDocument();
    expect(outputs()).toHaveLength(6);

    await rule(answer("A second angle.", 50));
    await user.click(screen.getByRole("button", { name: "Generate variant B" }));
    await waitFor(() => expect(within(card("B")).getByRole("button", { name: "Saved" })).toBeDisabled());
    const variantSent = (await inferences())[1].body.messages;
    expect(variantSent[1].content).toBe("Context:\nExisting version A (WRITE SOMETHING DIFFERENT, do not repeat):\nCold brew is back! Try it today. #ColdBrew");
    expect(variantSent[2].content).toBe(buildVariantPrompt({ tpl: "Facebook Post", brief: SAMPLE_BRIEF, platform: "Facebook", length: "Medium", tone: "Friendly, approachable", lang: "English" }, "B"));
    expect(outputs()[0]).toMatchObject({ title: `${title} · Variant B`, content: "A second angle.", tokens: 50 });
    // A scores higher (hashtag, "!" and calls to action): it wins.
    expect(scores()).toEqual(["A5.3%", "B3.8%"]);
    expect(document.querySelector('.abrow[data-tag="A"] .abbar span')).toHaveClass("g");
    expect(document.querySelector('.abrow[data-tag="B"] .abbar span')).toHaveStyle({ width: "38%" });
    expect(screen.getByText(/^Variant A has the highest predicted engagement/)).toBeInTheDocument();

    await rule(answer("Third take, shorter.", 40));
    await user.click(screen.getByRole("button", { name: "Generate variant C" }));
    await waitFor(() => expect(scores()).toHaveLength(3));

    // A new version A empties both variants; their drafts stay in the history.
    await user.click(screen.getByRole("button", { name: "Regenerate" }));
    await waitFor(() => expect(outputs()).toHaveLength(9));
    expect(within(card("B")).getByText(/^Nothing yet/)).toBeInTheDocument();
    expect(within(card("C")).getByText(/^Nothing yet/)).toBeInTheDocument();
    expect(historyTitles().filter((t) => t === title)).toHaveLength(2);
  });

  it("shows a failure in the card and saves nothing", async () => {
    await rule({ path: "/inference", status: 402, times: 1 });
    await openView();
    await user.click(screen.getByRole("button", { name: "Generate" }));
    await waitFor(() => expect(document.querySelector(".restext.err")).toHaveTextContent(/^Out of tokens/));
    expect(outputs()).toHaveLength(5);
    expect(screen.getByRole("button", { name: "Generate variant B" })).toBeDisabled();
    expect(screen.getByRole("button", { name: "Schedule post" })).toBeDisabled();
  });

  it("varies an opened sample row from its content and channel", async () => {
    await openView();
    await user.click(screen.getByText("VIP Customer Appreciation Email"));
    await user.click(screen.getByRole("button", { name: "Generate variant B" }));
    await waitFor(() => expect(within(card("B")).getByRole("button", { name: "Saved" })).toBeInTheDocument());
    const question = (await inferences())[0].body.messages.at(-1)!.content;
    expect(question).toContain("Platform: Email.");
    expect(question).toContain("User description / brief:\nVIP customer appreciation email — sample content in history.\n");
  });
});
