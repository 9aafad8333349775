import { cleanup, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Invoice } from "./documents";
import { renderView, sleep, store, stored } from "./testing";
import type { Transaction } from "./transactions";

// Whole-view tests type through real forms; give them room on a busy machine.
vi.setConfig({ testTimeout: 20_000 });

const user = userEvent.setup();

beforeEach(() => localStorage.clear());
afterEach(cleanup);

async function openView() {
  const view = renderView();
  await screen.findAllByText("Cobalt Harbor Trading Co., Ltd");
  return view;
}

const txForm = () => screen.getByRole("dialog");
const field = (placeholder: string) => within(txForm()).getByPlaceholderText(placeholder);

describe("first start", () => {
  it("shows the sample rows and their figures, and writes no view preferences", async () => {
    await openView();
    expect(screen.getByText("Sample data — for demo only")).toBeInTheDocument();
    expect(screen.getByRole("tab", { name: /Transactions/ })).toHaveClass("on");
    expect(screen.getByText("All time")).toHaveAttribute("aria-pressed", "true");
    expect(screen.getByText("143,250,000")).toBeInTheDocument();
    expect(screen.getByTestId("kpi-profit")).toHaveClass("accent");
    expect(screen.getByText(/Profit margin 34.5%/)).toBeInTheDocument();
    expect(screen.getByTestId("vat-payable")).toHaveTextContent("10,100,286 ₫");
    expect(screen.getAllByTestId("party")[0]).toHaveTextContent("August payroll");
    expect(screen.getAllByTestId("party")[0]).toHaveTextContent("Supplier");
    await sleep(50);
    expect(stored("setting.accounting.viewPrefs")).toBeNull();
    expect(stored<Transaction[]>("accounting.tx")).toHaveLength(11);
  });
});

describe("transaction form", () => {
  it("saves a typed amount as its digits, shows what will be stored, and blocks an unreadable date", async () => {
    await openView();
    await user.click(screen.getByRole("button", { name: /Add transaction/ }));
    await user.click(within(txForm()).getByRole("button", { name: "Expense entry" }));
    await user.type(field("Customer / supplier name"), "  Lotus Paper  ");
    await user.type(field("0"), "12.5");
    expect(within(txForm()).getByTestId("amount-echo")).toHaveTextContent("= 125 ₫");
    await user.clear(field("0"));
    await user.type(field("0"), "1.250.000 ₫");
    expect(within(txForm()).getByTestId("amount-echo")).toHaveTextContent("= 1,250,000 ₫");
    expect(within(txForm()).getByTestId("vat-included")).toHaveTextContent("113,636 ₫");

    const date = field("DD/MM/YYYY");
    await user.clear(date);
    expect(within(txForm()).getByText("Enter a date.")).toBeInTheDocument();
    await user.type(date, "2026-08-24");
    const save = within(txForm()).getByRole("button", { name: "Save transaction" });
    expect(save).toBeDisabled();
    expect(save).toHaveAttribute("title", "Use the format DD/MM/YYYY — e.g. 24/08/2026.");
    expect(date).toHaveAttribute("aria-invalid", "true");
    await user.clear(date);
    await user.type(date, " 1/8/2026 ");
    await user.click(save);

    expect(screen.queryByRole("dialog")).toBeNull();
    await waitFor(() => expect(stored<Transaction[]>("accounting.tx")).toHaveLength(12));
    const [first] = stored<Transaction[]>("accounting.tx")!;
    expect(first).toMatchObject({ party: "Lotus Paper", date: "1/8/2026", kind: "out", amount: 1250000, taxRate: 10, status: "ok" });
    expect(first).not.toHaveProperty("note");
    expect(first.id).toMatch(/^tx_[0-9a-z]+$/);
    expect(stored("setting.accounting.txForm.draft")).toBeNull();
  });

  it("keeps a half-written new transaction as a draft until a save", async () => {
    const view = await openView();
    await user.click(screen.getByRole("button", { name: /Add transaction/ }));
    await user.click(within(txForm()).getByRole("button", { name: "Expense entry" }));
    await user.type(field("Customer / supplier name"), "Half written");
    await sleep(500);
    await user.click(within(txForm()).getByRole("button", { name: "Cancel" }));
    expect(stored("setting.accounting.txForm.draft")).toMatchObject({ form: { party: "Half written" }, txType: "out" });

    view.unmount();
    await openView();
    await user.click(screen.getByRole("button", { name: /Add transaction/ }));
    await waitFor(() => expect(field("Customer / supplier name")).toHaveValue("Half written"));
    expect(within(txForm()).getByRole("button", { name: "Expense entry" })).toHaveAttribute("aria-pressed", "true");
    await user.click(within(txForm()).getByRole("button", { name: "Save transaction" }));
    await waitFor(() => expect(stored("setting.accounting.txForm.draft")).toBeNull());
  });

  it("edits a sample row in place, removing a cleared note and keeping its highlight", async () => {
    await openView();
    const row = screen.getByText("Ridgeway Packaging Supplier").closest("tr")!;
    expect(row).toHaveClass("hl");
    await user.click(within(row).getByRole("button", { name: "Edit" }));
    expect(within(txForm()).getByText("Edit transaction")).toBeInTheDocument();
    expect(field("0")).toHaveValue("12980000");
    await user.clear(field("e.g. Inv #A-0242"));
    await user.click(within(txForm()).getByRole("button", { name: "Save transaction" }));

    await waitFor(() => expect(stored<Transaction[]>("accounting.tx")![1]).not.toHaveProperty("note"));
    expect(stored<Transaction[]>("accounting.tx")![1]).toMatchObject({ party: "Ridgeway Packaging Supplier", hl: true, sample: true });
    await sleep(450);
    expect(stored("setting.accounting.txForm.draft")).toBeNull();
  });

  it("deletes only after confirmation; the backdrop cancels, the card does not", async () => {
    await openView();
    const row = () => screen.getByText("Metro Grid Electricity").closest("tr")!;
    await user.click(within(row()).getByRole("button", { name: "Delete" }));
    const dialog = screen.getByRole("dialog");
    expect(dialog).toHaveTextContent("Permanently delete the transaction Metro Grid Electricity (−3,640,000 ₫)? This action cannot be undone.");
    await user.click(dialog);
    expect(screen.getByRole("dialog")).toBeInTheDocument();
    await user.click(dialog.parentElement!);
    expect(screen.queryByRole("dialog")).toBeNull();

    await user.click(within(row()).getByRole("button", { name: "Delete" }));
    await user.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(stored<Transaction[]>("accounting.tx")).toHaveLength(10));
    expect(screen.queryByText("Metro Grid Electricity")).toBeNull();
  });

  it("clears exactly the sample rows", async () => {
    store("accounting.tx", [
      { id: "tx_mine", date: "2/9/2026", party: "Mine", kind: "in", amount: 5, category: "Shipping", taxRate: 0, status: "ok" },
      { id: "tx_s", date: "1/9/2026", party: "Seed", kind: "in", amount: 5, category: "Shipping", taxRate: 0, status: "ok", sample: true },
    ]);
    renderView();
    await user.click(await screen.findByRole("button", { name: "Clear sample data" }));
    await waitFor(() => expect(stored<Transaction[]>("accounting.tx")!.map((t) => t.id)).toEqual(["tx_mine"]));
    expect(screen.queryByText("Sample data — for demo only")).toBeNull();
  });
});

describe("filters, scope and preferences", () => {
  it("remembers the tab and filters across a restart", async () => {
    const view = await openView();
    await user.click(screen.getByRole("button", { name: "Expense" }));
    await user.selectOptions(screen.getByRole("combobox", { name: "Month" }), "2026-08");
    await user.click(screen.getByRole("tab", { name: /Invoices & Quotes/ }));
    await waitFor(() =>
      expect(stored("setting.accounting.viewPrefs")).toEqual({ scope: "all", filter: "out", monthFilter: "2026-08", tab: "inv" }),
    );
    view.unmount();

    renderView();
    expect(await screen.findByText("Saved invoices & quotes")).toBeInTheDocument();
    await user.click(screen.getByRole("tab", { name: /Transactions/ }));
    await screen.findByText("Ridgeway Packaging Supplier");
    expect(screen.queryByText("Cobalt Harbor Trading Co., Ltd", { selector: "td" })).toBeNull();
    expect(screen.getByText(/1 documents · month 8\/2026/)).toBeInTheDocument();
  });

  it("ignores stored values the options do not hold", async () => {
    store("setting.accounting.viewPrefs", { scope: "month", filter: "maybe", monthFilter: "all", tab: "x" });
    await openView();
    await waitFor(() => expect(screen.getByText(/This month · Aug 2026/)).toBeInTheDocument());
    expect(screen.getByRole("button", { name: "All" })).toHaveAttribute("aria-pressed", "true");
    expect(screen.getByTestId("vat-payable")).toHaveTextContent("3,201,818 ₫");
  });

  it("keeps a stored month without transactions chosen, listing nothing, until another is picked", async () => {
    store("setting.accounting.viewPrefs", { scope: "all", filter: "all", monthFilter: "2025-01", tab: "tx" });
    renderView();
    expect(await screen.findByText("No transactions match the filter.")).toBeInTheDocument();
    const month = screen.getByRole("combobox", { name: "Month" });
    expect(month).toHaveValue("2025-01");
    await user.selectOptions(month, "all");
    expect(screen.getByText("Cobalt Harbor Trading Co., Ltd", { selector: "td" })).toBeInTheDocument();
  });

  it("lists unreadable dates apart and returns to all months once they are fixed", async () => {
    store("accounting.tx", [
      { id: "a", date: "24-08-2026", party: "Bad one", kind: "in", amount: 100, category: "Shipping", taxRate: 0, status: "ok" },
      { id: "b", date: "", party: "Bad two", kind: "out", amount: 50, category: "Shipping", taxRate: 0, status: "ok" },
      { id: "c", date: "3/3/2026", party: "Good", kind: "in", amount: 70, category: "Shipping", taxRate: 0, status: "ok" },
    ]);
    renderView();
    expect(await screen.findByText("2 transaction(s) have a date we cannot read.")).toBeInTheDocument();
    expect(screen.getByRole("option", { name: "Invalid date (2)" })).toBeInTheDocument();
    expect(screen.getByText("2 transaction(s) are not in this chart: their date could not be read.", { exact: false })).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Show them" }));
    expect(screen.getByText(/2 documents · Invalid date/)).toBeInTheDocument();
    expect(screen.queryByText("Good", { selector: "td" })).toBeNull();
    expect(screen.getByText("no date")).toBeInTheDocument();

    await user.click(screen.getByRole("button", { name: "This month" }));
    expect(screen.getByText("No transaction in this view has a readable date, so there is no monthly report to draw.")).toBeInTheDocument();

    for (const party of ["Bad one", "Bad two"]) {
      await user.click(within(screen.getByText(party, { selector: "td" }).closest("tr")!).getByRole("button", { name: "Edit" }));
      const date = field("DD/MM/YYYY");
      await user.clear(date);
      await user.type(date, "5/5/2026");
      await user.click(within(txForm()).getByRole("button", { name: "Save transaction" }));
    }
    await waitFor(() => expect(screen.getByRole("combobox", { name: "Month" })).toHaveValue("all"));
  });

  it("shows the Vietnamese texts with the money unchanged", async () => {
    store("setting.lang", "vi");
    await openView();
    expect(await screen.findByText("Kế toán")).toBeInTheDocument();
    expect(screen.getByText("Thg 8")).toBeInTheDocument();
    expect(screen.getByText("143,250,000")).toBeInTheDocument();
  });
});

describe("invoices and quotes", () => {
  it("proposes codes, totals the lines and saves the document", async () => {
    const stamp = (() => {
      const d = new Date();
      return `${String(d.getFullYear() % 100).padStart(2, "0")}${String(d.getMonth() + 1).padStart(2, "0")}${String(d.getDate()).padStart(2, "0")}`;
    })();
    const quote = (n: number): Invoice => ({
      id: `q${n}`, createdAt: n, type: "quote", code: `QUO-260101-0${n}`, customer: "", customerInfo: "",
      date: "1/1/2026", items: [{ id: "l", desc: "x", qty: 1, price: 1 }], vatRate: 0, note: "",
    });
    store("accounting.invoices", [quote(1), quote(2), quote(3), { ...quote(4), id: "i1", type: "invoice", code: `INV-${stamp}-02` }]);
    store("setting.accounting.viewPrefs", { scope: "all", filter: "all", monthFilter: "all", tab: "inv" });
    renderView();
    await user.click(await screen.findByRole("button", { name: /Create invoice \/ quote/ }));
    const code = () => within(screen.getByRole("dialog")).getByPlaceholderText("e.g. INV-260828-01");
    // The count proposes -02, which the saved invoice already bears.
    await waitFor(() => expect(code()).toHaveValue(`INV-${stamp}-03`));
    await user.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Quote" }));
    expect(code()).toHaveValue(`QUO-${stamp}-04`);
    await user.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Invoice" }));

    const dialog = screen.getByRole("dialog");
    await user.type(within(dialog).getByPlaceholderText("Customer name"), "Lotus Cafe");
    await user.type(within(dialog).getByLabelText("Description 1"), "Beans");
    await user.clear(within(dialog).getByLabelText("Qty 1"));
    await user.type(within(dialog).getByLabelText("Qty 1"), "3");
    await user.type(within(dialog).getByLabelText("Unit price 1"), "150.000");
    await user.click(within(dialog).getByRole("button", { name: /Add row/ }));
    await user.type(within(dialog).getByLabelText("Unit price 2"), "1000000");
    await user.click(within(dialog).getByRole("button", { name: /Add row/ }));
    await user.clear(within(dialog).getByLabelText("Qty 3"));
    await user.selectOptions(within(dialog).getByRole("combobox"), "8");
    expect(dialog).toHaveTextContent("1,450,000 ₫");
    expect(dialog).toHaveTextContent("VAT (added) (8%)116,000 ₫");
    expect(dialog).toHaveTextContent("1,566,000 ₫");
    await user.click(within(dialog).getByRole("button", { name: "Save" }));

    await waitFor(() => expect(stored<Invoice[]>("accounting.invoices")).toHaveLength(5));
    const [saved] = stored<Invoice[]>("accounting.invoices")!;
    expect(saved).toMatchObject({ type: "invoice", code: `INV-${stamp}-03`, customer: "Lotus Cafe", vatRate: 8 });
    expect(saved.items.map((i) => [i.desc, i.qty, i.price])).toEqual([["Beans", 3, 150000], ["", 1, 1000000]]);
    const row = screen.getByText(`INV-${stamp}-03`).closest("tr")!;
    expect(row).toHaveTextContent("1,566,000 ₫");

    await user.click(within(row).getByRole("button", { name: "Export HTML" }));
    expect(await screen.findByRole("status")).toHaveTextContent("Save cancelled (or not running on the desktop build).");

    await user.type(screen.getByPlaceholderText("Search code, customer…"), "lotus");
    expect(screen.getByText(/^1 documents$/)).toBeInTheDocument();
  });
});
