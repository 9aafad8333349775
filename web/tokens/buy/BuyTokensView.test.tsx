import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { renderView, store, stored } from "../testing";
import { BuyTokensView } from "./BuyTokensView";

vi.setConfig({ testTimeout: 20_000 });

const user = userEvent.setup();
const summary = () => document.querySelector(".sumbox") as HTMLElement;
const rows = () => [...summary().querySelectorAll(".sumrow")].map((row) => row.textContent);

async function openView() {
  const view = renderView(BuyTokensView);
  await screen.findByRole("button", { name: "500.000 tokens" });
  return view;
}

beforeEach(() => {
  localStorage.clear();
  store("setting.token.autoDaily", false);
});

describe("packs, plans and the checkout", () => {
  it("chooses a pack, applies a code to it and keeps the code for the plan chosen next", async () => {
    await openView();
    expect(within(summary()).getByText("Choose a token pack above to see the summary.")).toBeInTheDocument();
    const pack = screen.getByRole("button", { name: "500.000 tokens" });
    expect(pack).toHaveAttribute("aria-pressed", "false");
    await user.click(pack);
    expect(pack).toHaveAttribute("aria-pressed", "true");
    expect(within(pack).getByText("Selected")).toBeInTheDocument();
    expect(rows()).toEqual(["Selected pack500.000 tokens", "Tokens received+500.000 tokens", "Payment methodVisa / Mastercard", "Total12 S$"]);

    await user.click(screen.getByRole("button", { name: /PayNow/ }));
    await user.type(screen.getByPlaceholderText("Enter promo code"), "  kelp10 ");
    await user.click(screen.getByRole("button", { name: "Apply" }));
    expect(screen.getByRole("status").textContent).toBe("Applied code KELP10 — 10% off.");
    expect(rows()).toEqual([
      "Selected pack500.000 tokens",
      "Tokens received+500.000 tokens",
      "Payment methodPayNow",
      "Discount (KELP10 −10%)− 1 S$",
      "Total11 S$",
    ]);

    // Another pane empties the summary; the code stays and applies to the plan chosen next.
    await user.click(screen.getByRole("button", { name: "Monthly" }));
    expect(within(summary()).getByText("Choose a token pack above to see the summary.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Included — no purchase" })).toBeDisabled();
    const subscribe = screen.getAllByRole("button", { name: "Subscribe" });
    await user.click(subscribe[2]);
    expect(rows()).toEqual([
      "Selected packPro subscription (monthly)",
      "Tokens received+20.000.000 tokens / mo",
      "Payment methodPayNow",
      "Discount (KELP10 −10%)− 9 S$",
      "Total80 S$",
    ]);

    await user.type(screen.getByPlaceholderText("Enter promo code"), "KELP 10");
    await user.click(screen.getByRole("button", { name: "Apply" }));
    expect(screen.getByRole("status").textContent).toBe("Invalid or expired code.");
    expect(rows().at(-1)).toBe("Total89 S$");
    expect(rows()).toHaveLength(4);
  });

  it("chooses a pack card with the keyboard", async () => {
    await openView();
    screen.getByRole("button", { name: "2.000.000 tokens" }).focus();
    await user.keyboard("{Enter}");
    expect(rows()[0]).toBe("Selected pack2.000.000 tokens");
    screen.getByRole("button", { name: "100.000 tokens" }).focus();
    await user.keyboard(" ");
    expect(rows()[0]).toBe("Selected pack100.000 tokens");
  });

  it("Pay opens the pricing page, sends and stores nothing of the order", async () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    await openView();
    await user.click(screen.getByRole("button", { name: "10.000.000 tokens" }));
    await user.type(screen.getByPlaceholderText("Enter promo code"), "HARBORS20");
    await user.click(screen.getByRole("button", { name: "Apply" }));
    await user.click(screen.getByRole("button", { name: "Pay" }));
    expect(open).toHaveBeenCalledExactlyOnceWith("https://korvane.app/pricing", "_blank", "noopener,noreferrer");
    expect(await screen.findByText("Opening the secure checkout on korvane.app in your browser…")).toBeInTheDocument();
    const keys = Object.keys(localStorage).filter((key) => !key.startsWith("korvane:setting.token."));
    expect(keys.sort()).toEqual(["korvane:setting.buytoken.autoTopup"]);
    expect(JSON.stringify(localStorage)).not.toMatch(/HARBORS20|10\.000\.000|Visa/);
    open.mockRestore();
  });

  it("builds the order in the language of the moment", async () => {
    store("setting.lang", "vi");
    await openView();
    await user.click(await screen.findByRole("button", { name: "Hằng tháng" }));
    await user.click(screen.getAllByRole("button", { name: "Đăng ký" })[0]);
    expect(rows().slice(0, 2)).toEqual(["Gói đã chọnLite gói đăng ký (hằng tháng)", "Token nhận được+1.000.000 token / tháng"]);
  });
});

describe("auto top-up", () => {
  it("normalises the stored record, writes it back, and shows the row only while on", async () => {
    store("setting.buytoken.autoTopup", { on: "yes", threshold: "x", pack: "" });
    await openView();
    await waitFor(() => expect(stored("setting.buytoken.autoTopup")).toEqual({ on: true, threshold: 50000, pack: "500.000 tokens" }));
    const toggle = screen.getByRole("switch", { name: "Enable auto top-up" });
    expect(toggle).toHaveAttribute("aria-checked", "true");
    expect(screen.getByRole("spinbutton", { name: "Auto top-up threshold (tokens)" })).toHaveValue(50000);
    await user.click(toggle);
    expect(screen.queryByRole("spinbutton")).toBeNull();
    await waitFor(() => expect(stored("setting.buytoken.autoTopup")).toMatchObject({ on: false }));
  });

  it("stores each valid threshold as it is typed and restores the last one on leaving", async () => {
    store("setting.buytoken.autoTopup", { on: true, threshold: 50000, pack: "100.000 tokens" });
    await openView();
    const field = await screen.findByRole("spinbutton", { name: "Auto top-up threshold (tokens)" });
    await waitFor(() => expect(field).toHaveValue(50000));
    await user.clear(field);
    const seen: unknown[] = [];
    for (const digit of "2500") {
      await user.type(field, digit);
      await waitFor(() => expect(stored<{ threshold: number }>("setting.buytoken.autoTopup")?.threshold).toBe(Number((field as HTMLInputElement).value)));
      seen.push(stored<{ threshold: number }>("setting.buytoken.autoTopup")?.threshold);
    }
    expect(seen).toEqual([2, 25, 250, 2500]);
    await user.clear(field);
    await user.tab();
    expect(field).toHaveValue(2500);
    await user.clear(field);
    await user.type(field, "-5");
    await user.tab();
    expect(field).toHaveValue(2500);
    expect(stored("setting.buytoken.autoTopup")).toEqual({ on: true, threshold: 2500, pack: "100.000 tokens" });

    await user.selectOptions(screen.getByRole("combobox"), "2.000.000 tokens");
    await waitFor(() => expect(stored("setting.buytoken.autoTopup")).toMatchObject({ pack: "2.000.000 tokens" }));
  });
});

describe("history", () => {
  it("a receipt without a save dialog says it was not saved", async () => {
    await openView();
    const table = screen.getByRole("table");
    const lines = within(table).getAllByRole("row").slice(1).map((row) => row.textContent);
    expect(lines).toEqual([
      "26/08/2026500.000 pack+500.00012 S$PaidSave",
      "12/08/20262.000.000 pack+2.000.00042 S$PaidSave",
      "03/08/2026100.000 pack+100.0003 S$RefundedSave",
      "21/07/2026500.000 pack+500.00012 S$PaidSave",
    ]);
    await user.click(within(table).getAllByRole("button", { name: "Save" })[2]);
    expect(await screen.findByText("Save cancelled or unavailable.")).toBeInTheDocument();
  });

  it.each([
    ["View all in Accounting", "accounting"],
    [/^Contact support/, "email"],
  ])("%s leads to %s", async (name, module) => {
    await openView();
    await user.click(screen.getByRole("button", { name }));
    await waitFor(() => expect(stored("setting.ui.activeModule")).toBe(module));
  });
});
