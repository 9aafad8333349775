// The AI actions against the stand-in broker on 127.0.0.1: the page's fetch is pointed at it.
import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { useStandInBroker } from "../foundation/testing/standInBroker";
import type { CrmContact } from "./records";
import { SAMPLE_CONTACTS } from "./sampleData";
import { openView, stored, store } from "./testing";

vi.setConfig({ testTimeout: 20_000 });

const user = userEvent.setup();
const { signIn, rule, inferences } = useStandInBroker();
beforeEach(signIn);

const contactsStored = () => stored<CrmContact[]>("crm.contacts")!;

describe("CRM AI actions", () => {
  it("sends one request for a double click and keeps a long answer cut to 8192 characters", async () => {
    const answer = `Score: 85/100 — strong budget. ${"x".repeat(9000)}`;
    await rule({ path: "/inference", body: { message: { content: answer }, usage: { total_tokens: 1234 }, model: "m-1" }, times: 1 });
    await openView();
    await user.dblClick(screen.getByRole("button", { name: "Score lead" }));
    await screen.findByRole("button", { name: "Re-score" });

    expect(await inferences()).toHaveLength(1);
    expect(document.querySelector(".crm-gauge b")).toHaveTextContent("85");
    expect(document.querySelector(".crm-gauge")).toHaveStyle({ background: "conic-gradient(var(--amber) 0% 85%, var(--panel-2) 85% 100%)" });
    expect(document.querySelector(".crm-lead .crm-badge")).toHaveTextContent("Hot lead");
    expect(document.querySelector(".crm-lead .crm-aibody")!.textContent).toBe(answer);
    // The lead card's cost line and the score bubble's.
    expect(screen.getAllByText("Used ~1,234 tokens · cloud · zero-retention")).toHaveLength(2);
    expect(contactsStored()[0].aiScore).toBe(answer.slice(0, 8192));

    await user.click(screen.getByText("Trần Thu Hà"));
    await user.click(screen.getByText("Nguyễn Minh Khoa"));
    await waitFor(() => expect(document.querySelector(".crm-lead .crm-aibody")!.textContent).toBe(answer.slice(0, 8192)));
    expect(screen.getByRole("button", { name: "Re-score" })).toBeInTheDocument();
    expect(screen.getByText(/^Est\. ~[\d,]+ tokens before you run/)).toBeInTheDocument();
  });

  it("drops a running answer when another contact is selected", async () => {
    store("crm.contacts", [SAMPLE_CONTACTS[0], { ...SAMPLE_CONTACTS[1], aiSummary: "Earlier summary" }]);
    await rule({ path: "/inference", hang: true, times: 1 });
    await openView();
    await user.click(screen.getByRole("button", { name: "Score lead" }));
    await waitFor(async () => expect(await inferences()).toHaveLength(1));
    expect(screen.getAllByText("Analyzing…").length).toBeGreaterThan(0);

    await user.click(screen.getByText("Trần Thu Hà"));
    expect(await screen.findByText("Earlier summary")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Score lead" })).toBeEnabled();
    expect(screen.queryByText("Analyzing…")).toBeNull();
    expect(contactsStored().map((c) => c.aiScore)).toEqual([undefined, undefined]);
  });

  it("shows a broker failure in the action's place and stores nothing", async () => {
    store("crm.contacts", [{ ...SAMPLE_CONTACTS[0], aiNext: "Call on Monday" }]);
    await rule({ path: "/inference", status: 402, times: 1 });
    await openView();
    expect((await screen.findAllByText("Call on Monday")).length).toBeGreaterThan(0);
    await user.click(screen.getByRole("button", { name: "Suggest again" }));
    const error = await waitFor(() => {
      const node = document.querySelector(".crm-next .crm-aibody.err");
      expect(node).not.toBeNull();
      return node!;
    });
    expect(error.textContent).not.toBe("");
    expect(screen.queryByText("Call on Monday")).toBeNull();
    expect(contactsStored()[0].aiNext).toBe("Call on Monday");
    expect(screen.getByRole("button", { name: "Suggest next action" })).toBeInTheDocument();
  });
});
