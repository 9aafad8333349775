// Receipts on the desktop bridge: the save dialog gets the file name, the file gets plain text.
import { cleanup, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost } from "../../foundation/host/fakeHost";
import { fakeEncryption, fakeStore } from "../../foundation/storage/fakeBackends";

vi.setConfig({ testTimeout: 20_000 });

afterEach(() => {
  cleanup();
  removeFakeHost();
});

it("saves a receipt as a text file, and reports a failed write as not saved", async () => {
  const host = installFakeHost({
    ...fakeEncryption(null).handlers,
    ...fakeStore({ "setting.lang": "vi", "setting.token.autoDaily": false }).handlers,
    "plugin:dialog|save": () => "/home/u/invoice.txt",
    write_text_file: () => null,
  });
  vi.resetModules();
  const [{ renderView }, { BuyTokensView }] = await Promise.all([import("../testing"), import("./BuyTokensView")]);
  const user = userEvent.setup();
  renderView(BuyTokensView);
  const table = await screen.findByRole("table");
  await user.click((await within(table).findAllByRole("button", { name: "Lưu" }))[2]);
  expect(await screen.findByText("Đã lưu biên nhận.")).toBeInTheDocument();
  expect(host.argsOf("plugin:dialog|save")).toEqual([{ options: { defaultPath: "invoice-03-08-2026-3.txt" } }]);
  const [{ content }] = host.argsOf("write_text_file") as { content: string }[];
  expect(content.split("\n").slice(3, 8)).toEqual(["Ngày:   03/08/2026", "Gói:   Gói 100.000", "Token:   +100.000", "Số tiền:   S$ 3", "Trạng thái:   Đã hoàn tiền"]);

  host.handle({
    write_text_file: () => {
      throw "Failed to write the file: disk full";
    },
  });
  await user.click(within(table).getAllByRole("button", { name: "Lưu" })[0]);
  expect(await screen.findByText("Đã hủy lưu hoặc không thể lưu.")).toBeInTheDocument();
});
