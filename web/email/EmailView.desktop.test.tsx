// The view on the desktop bridge: mailbox passwords in the credential store, attachments through
// the file dialog and the opener.
import { cleanup, configure, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost, type FakeHost } from "../foundation/host/fakeHost";
import { fakeEncryption, fakeStore } from "../foundation/storage/fakeBackends";

vi.setConfig({ testTimeout: 20_000 });
configure({ asyncUtilTimeout: 5000 });

afterEach(() => {
  cleanup();
  removeFakeHost();
});

function desktop(entries: Record<string, unknown> = {}) {
  const keychain = new Map<string, string>();
  const store = fakeStore(entries);
  const host = installFakeHost({
    ...fakeEncryption(null).handlers,
    ...store.handlers,
    keychain_set: ({ key, value }) => void keychain.set(String(key), String(value)),
    keychain_get: ({ key }) => keychain.get(String(key)) ?? null,
    keychain_delete: ({ key }) => void keychain.delete(String(key)),
  });
  return { host, keychain, store };
}

async function start() {
  vi.resetModules();
  const testing = await import("./testing");
  await testing.openView();
  return testing;
}

const user = userEvent.setup();
const dialog = () => within(screen.getByRole("dialog"));
const openMenu = () => user.click(screen.getByText("Not connected — mail sync pending", { selector: ".acctstate" }));
const keychainSets = (host: FakeHost) => host.argsOf("keychain_set");

it("keeps passwords in the credential store: written only when typed, a failure refused, removed with the account", async () => {
  const { host, keychain, store } = desktop();
  const { toastText } = await start();
  await openMenu();
  await user.click(screen.getByRole("button", { name: /Add mail account/ }));
  expect(dialog().getByText(/stored securely in your device's keychain/)).toBeInTheDocument();
  await user.type(dialog().getByPlaceholderText("name@company.example"), "an@shop.example");
  await user.type(dialog().getByPlaceholderText("Mailbox / app password"), "pw-1");

  host.handle({
    keychain_set: () => {
      throw "Secret Service is not available";
    },
  });
  await user.click(dialog().getByRole("button", { name: "Add account" }));
  expect(await dialog().findByRole("alert")).toHaveTextContent("Couldn't store the password: Secret Service is not available");
  expect(toastText()).toBe("");
  expect((store.memory.get("email.accounts") as unknown[]).length).toBe(1);

  host.handle({ keychain_set: ({ key, value }) => void keychain.set(String(key), String(value)) });
  await user.click(dialog().getByRole("button", { name: "Add account" }));
  await waitFor(() => expect(toastText()).toContain("Account added"));
  const id = (store.memory.get("email.accounts") as { id: string }[])[0].id;
  expect(keychain.get(`email.secret.${id}`)).toBe("pw-1");
  expect(JSON.stringify([...store.memory])).not.toContain("pw-1");

  // Saving an edit without touching the password writes no secret.
  const writes = keychainSets(host).length;
  await openMenu();
  await user.click(screen.getAllByRole("button", { name: "Set up / edit account" })[0]);
  await waitFor(() => expect(dialog().getByPlaceholderText("Mailbox / app password")).toHaveValue("pw-1"));
  await user.clear(dialog().getByPlaceholderText("e.g. Work — Tam Phat"));
  await user.type(dialog().getByPlaceholderText("e.g. Work — Tam Phat"), "Shop");
  await user.click(dialog().getByRole("button", { name: "Save changes" }));
  await waitFor(() => expect(toastText()).toContain("Account updated"));
  expect(keychainSets(host)).toHaveLength(writes);
  expect(keychain.get(`email.secret.${id}`)).toBe("pw-1");

  await openMenu();
  await user.click(screen.getAllByRole("button", { name: "Remove account" })[0]);
  await user.click(screen.getByRole("button", { name: "Remove" }));
  await waitFor(() => expect(keychain.has(`email.secret.${id}`)).toBe(false));
});

it("moves a password left in the settings into the credential store on first read", async () => {
  const { keychain, store } = desktop({ "setting.email.secret.acct-local": "old-pw" });
  await start();
  await openMenu();
  await user.click(screen.getByRole("button", { name: "Set up / edit account" }));
  await waitFor(() => expect(dialog().getByPlaceholderText("Mailbox / app password")).toHaveValue("old-pw"));
  expect(keychain.get("email.secret.acct-local")).toBe("old-pw");
  await waitFor(() => expect(store.memory.get("setting.email.secret.acct-local")).toBe(""));
});

it("attaches chosen files once each and opens only an existing regular file", async () => {
  const { host, store } = desktop();
  host.handle({
    "plugin:dialog|open": () => ["/home/u/a.pdf", "/home/u/docs", "/home/u/a.pdf", "/home/u/gone.txt"],
    list_dir: () => [
      { name: "a.pdf", path: "/home/u/a.pdf", is_dir: false, size: 1, modified: 0, ext: "pdf" },
      { name: "docs", path: "/home/u/docs", is_dir: true, size: 0, modified: 0, ext: "" },
    ],
    "plugin:opener|open_path": () => null,
  });
  const { toastText } = await start();
  await user.click(screen.getByRole("button", { name: "Compose" }));
  await user.click(dialog().getByRole("button", { name: "Attach" }));
  expect(await dialog().findByRole("button", { name: "Attach (3)" })).toBeInTheDocument();
  expect(host.argsOf("plugin:dialog|open")[0]).toEqual({ options: { directory: false, multiple: true } });
  await user.type(dialog().getByPlaceholderText("Enter recipient email…"), "b@x.example");
  await user.click(dialog().getByRole("button", { name: "Send" }));
  await waitFor(() => expect(toastText()).toContain("Saved to Sent"));
  expect((store.memory.get("email.messages") as { attachments?: unknown[] }[])[0].attachments).toHaveLength(3);

  for (const name of ["a.pdf", "docs", "gone.txt"]) await user.click(screen.getByText(name, { selector: ".attname" }));
  await waitFor(() => expect(host.argsOf("list_dir")).toHaveLength(3));
  await waitFor(() => expect(host.argsOf("plugin:opener|open_path")).toEqual([{ path: "/home/u/a.pdf" }]));

  host.handle({
    "plugin:dialog|open": () => {
      throw "dialog failed";
    },
  });
  await user.click(screen.getByRole("button", { name: "Compose" }));
  await user.click(dialog().getByRole("button", { name: "Attach" }));
  await waitFor(() => expect(toastText()).toContain("Couldn't open the file picker"));
});
