// A locked workspace store: the encrypted data file exists but this machine has no key for it.
import { cleanup, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost } from "../foundation/host/fakeHost";
import { fakeEncryption, fakeStore } from "../foundation/storage/fakeBackends";
import { collectToastTitles } from "../foundation/testing/toasts";

// Whole-view tests type through real forms; give them room on a busy machine.
vi.setConfig({ testTimeout: 20_000 });

afterEach(() => {
  cleanup();
  removeFakeHost();
});

it("keeps forms open with what was typed, and shows no success", async () => {
  const enc = fakeEncryption({ "accounting.tx": [] }, false);
  installFakeHost({ ...enc.handlers, ...fakeStore().handlers });
  vi.resetModules();
  const { renderView } = await import("./testing");
  const toasts = collectToastTitles();
  const user = userEvent.setup();

  renderView();
  await screen.findByText("No transactions match the filter.");
  await user.click(screen.getByRole("button", { name: /Add transaction/ }));
  const dialog = screen.getByRole("dialog");
  await user.type(within(dialog).getByPlaceholderText("Customer / supplier name"), "Kept on screen");
  await user.click(within(dialog).getByRole("button", { name: "Save transaction" }));

  await waitFor(() => expect(toasts).toContain("Data is locked"));
  expect(screen.getByRole("dialog")).toBeInTheDocument();
  expect(within(screen.getByRole("dialog")).getByPlaceholderText("Customer / supplier name")).toHaveValue("Kept on screen");
  expect(screen.getByText("No transactions match the filter.")).toBeInTheDocument();
  expect(enc.saves).toEqual([]);

  await user.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Cancel" }));
  await user.click(screen.getByRole("tab", { name: /Invoices & Quotes/ }));
  await user.click(screen.getByRole("button", { name: /Create invoice \/ quote/ }));
  await user.type(within(screen.getByRole("dialog")).getByPlaceholderText("Customer name"), "Still here");
  await user.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Save" }));
  expect(within(screen.getByRole("dialog")).getByPlaceholderText("Customer name")).toHaveValue("Still here");
  expect(screen.getByText(/No invoices \/ quotes yet/)).toBeInTheDocument();
});
