// The AI assessment against the stand-in broker on 127.0.0.1: the page's fetch is pointed at it.
import { cleanup, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useStandInBroker } from "../foundation/testing/standInBroker";
import type { SavedAnalysis } from "./analysis";
import { renderView, sleep, store, stored } from "./testing";

// Whole-view tests type through real forms; give them room on a busy machine.
vi.setConfig({ testTimeout: 20_000 });

const user = userEvent.setup();
const { signIn, rule, inferences } = useStandInBroker();
afterEach(cleanup);

async function signedInView() {
  await signIn();
  const view = renderView();
  await screen.findAllByText("Cobalt Harbor Trading Co., Ltd");
  return view;
}

const analyze = () => screen.getByRole("button", { name: /Analyze finances \(AI\)|Phân tích tài chính \(AI\)/ });

describe("AI financial assessment", () => {
  it("sends figures, not records, once per press, and keeps the answer", async () => {
    await signedInView();
    expect(screen.getByTestId("ai-bubble")).toHaveTextContent("I'll analyze cash flow, expenses, and risks from your 11 real documents.");
    expect(screen.getByText("Cloud · AI model")).toBeInTheDocument();
    await user.dblClick(analyze());

    const bubble = screen.getByTestId("ai-bubble");
    await waitFor(() => expect(bubble).toHaveTextContent("Stand-in answer (en): Assess the financial situation"));
    const [request, ...more] = await inferences();
    expect(more).toEqual([]);
    const [system, context, question] = request.body.messages;
    expect(system).toEqual({ role: "system", content: "You are an accounting assistant. Answer in English, concise, practical, and never fabricate numbers." });
    expect(context.content).toMatch(/^Context:\nFinancial overview \(currency: VND\):\n- Total income: 143,250,000\n/);
    expect(context.content).not.toContain("Cobalt");
    expect(question.content).toBe("Assess the financial situation (cash flow, major expenses, risks) and give 2-3 concise action recommendations.");

    expect(bubble).toHaveTextContent(/Processed in the cloud · ~[\d,]+ tokens · zero-retention/);
    expect(screen.getByText("Cloud · standin-1")).toBeInTheDocument();
    await waitFor(() => expect(stored<SavedAnalysis>("setting.accounting.ai.lastAnalysis")).toMatchObject({ model: "standin-1" }));
    expect(analyze()).toBeEnabled();
  });

  it("asks in Vietnamese with the context still in English", async () => {
    store("setting.lang", "vi");
    await signedInView();
    await screen.findByText("Kế toán");
    await user.click(analyze());
    await waitFor(async () => expect(await inferences()).toHaveLength(1));
    const [request] = await inferences();
    expect(request.body.language).toBe("vi");
    expect(request.body.messages[0].content).toBe("Bạn là trợ lý kế toán. Trả lời bằng tiếng Việt, ngắn gọn, thực tế và không bao giờ bịa số liệu.");
    expect(request.body.messages[1].content).toContain("Expenses by category (high → low):");
    expect(request.body.messages[2].content).toMatch(/^Đánh giá tình hình tài chính/);
  });

  it("shows a long answer whole, stores it cut, and brings it back on the next opening", async () => {
    const long = "x".repeat(20000);
    await rule({ path: "/inference", body: { message: { content: long }, usage: { total_tokens: 1234 }, model: "m-long" }, times: 1 });
    const view = await signedInView();
    await user.click(analyze());
    const bubble = screen.getByTestId("ai-bubble");
    await waitFor(() => expect(bubble).toHaveTextContent("Processed in the cloud · ~1,234 tokens · zero-retention"));
    expect(bubble.querySelector(".aitext")!.textContent).toHaveLength(20000);
    await waitFor(() => expect(stored<SavedAnalysis>("setting.accounting.ai.lastAnalysis")?.text).toHaveLength(16384));

    view.unmount();
    renderView();
    await waitFor(() => expect(screen.getByTestId("ai-bubble").querySelector(".aitext")!.textContent).toHaveLength(16384));
    expect(screen.getByText("Cloud · m-long")).toBeInTheDocument();
  });

  it("shows the broker's sentence without a session and stays ready", async () => {
    renderView();
    await screen.findAllByText("Cobalt Harbor Trading Co., Ltd");
    await user.click(analyze());
    await waitFor(() => expect(screen.getByTestId("ai-bubble")).toHaveTextContent("Sign in to use AI."));
    expect(analyze()).toBeEnabled();
    expect(await inferences()).toEqual([]);
  });

  it("drops a request silently when the view is left", async () => {
    await rule({ path: "/inference", hang: true });
    const view = await signedInView();
    await user.click(analyze());
    expect(screen.getByRole("button", { name: "Analyzing…" })).toBeDisabled();
    await waitFor(async () => expect(await inferences()).toHaveLength(1));
    view.unmount();
    await sleep(100);
    expect(stored("setting.accounting.ai.lastAnalysis")).toBeNull();
  });
});
