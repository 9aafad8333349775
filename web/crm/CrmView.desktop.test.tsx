// The view on the desktop bridge: exporting through the save dialog, and a locked workspace store
// (the encrypted data file exists but this machine has no key for it).
import { cleanup, configure, fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost } from "../foundation/host/fakeHost";
import { fakeEncryption, fakeStore } from "../foundation/storage/fakeBackends";
import { collectToastTitles } from "../foundation/testing/toasts";

vi.setConfig({ testTimeout: 20_000 });
configure({ asyncUtilTimeout: 5000 });

afterEach(() => {
  cleanup();
  removeFakeHost();
});

it("exports the listed contacts through the save dialog, and says nothing after a failed write", async () => {
  const enc = fakeEncryption(null);
  const host = installFakeHost({ ...enc.handlers, ...fakeStore().handlers, "plugin:dialog|save": () => "/home/u/contacts.csv", write_text_file: () => null });
  vi.resetModules();
  const { openView } = await import("./testing");
  const user = userEvent.setup();
  await openView();

  await user.click(screen.getByRole("button", { name: /^Won \d/ }));
  await user.click(screen.getByRole("button", { name: "Export contacts to CSV" }));
  expect(await screen.findByText("Exported 2 contacts to CSV.")).toBeInTheDocument();
  expect(host.argsOf("plugin:dialog|save")[0]).toEqual({ options: { defaultPath: "contacts.csv" } });
  const [{ path, content }] = host.argsOf("write_text_file") as { path: string; content: string }[];
  expect(path).toBe("/home/u/contacts.csv");
  expect(content.startsWith("\uFEFFFull name,Company,Title,Phone,Email,Stage,Source,Region,Tags,Notes\r\n")).toBe(true);
  expect(content.split("\r\n").slice(1).map((line) => line.split(",")[0])).toEqual(["Lê Quốc Bảo", "Đặng Văn Tùng"]);

  host.handle({
    write_text_file: () => {
      throw "Failed to write the file: disk full";
    },
  });
  await user.click(screen.getByRole("button", { name: /^All \d/ }));
  await user.click(screen.getByRole("button", { name: "Export contacts to CSV" }));
  await waitFor(() => expect(host.argsOf("write_text_file")).toHaveLength(2));
  expect(screen.queryByText(/^Exported 9 contacts/)).toBeNull();

  await user.type(screen.getByPlaceholderText("Search name, company…"), "nobody at all");
  await user.click(screen.getByRole("button", { name: "Export contacts to CSV" }));
  expect(await screen.findByText("No contacts to export.")).toBeInTheDocument();
  expect(host.argsOf("plugin:dialog|save")).toHaveLength(2);
});

it("refuses an import, keeps the dialog open and claims no imported rows", async () => {
  const enc = fakeEncryption({ "crm.contacts": [] }, false);
  installFakeHost({ ...enc.handlers, ...fakeStore().handlers });
  vi.resetModules();
  const { renderView } = await import("./testing");
  const toasts = collectToastTitles();
  const user = userEvent.setup();

  renderView();
  await screen.findByText("No contacts yet. Click “Add contact” to get started.");
  await user.click(screen.getByRole("button", { name: "Import contacts from CSV" }));
  const file = new File(["Full name,Company\nAn,Hoa Sen\nBình,\n"], "contacts.csv", { type: "text/csv" });
  fireEvent.change(screen.getByTestId("crm-import-file"), { target: { files: [file] } });

  await waitFor(() => expect(toasts).toContain("Data is locked"));
  const dialog = screen.getByRole("dialog");
  expect(within(dialog).getByText("Auto-detected columns")).toBeInTheDocument();
  expect(within(dialog).queryByRole("status")).toBeNull();
  expect(screen.queryByText("An")).toBeNull();
  expect(screen.getByText("No contacts yet. Click “Add contact” to get started.")).toBeInTheDocument();
  expect(enc.saves).toEqual([]);
});
