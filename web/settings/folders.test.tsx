// The folder rows on the desktop: a stand-in shell answers the store plug-in and the folder dialog.
import { configure, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost } from "../foundation/host/fakeHost";
import { fakeEncryption, fakeStore } from "../foundation/storage/fakeBackends";

configure({ asyncUtilTimeout: 5000 });
vi.setConfig({ testTimeout: 20000 });

afterEach(removeFakeHost);

async function desktop(picks: (string | null)[]) {
  const store = fakeStore();
  installFakeHost({ ...fakeEncryption(null).handlers, ...store.handlers, "plugin:dialog|open": () => picks.shift() ?? null });
  vi.resetModules();
  const { renderSettings } = await import("./testing");
  const { SyncFoldersCard } = await import("./sections/SyncFoldersCard");
  const { StorageFolderCard } = await import("./sections/StorageFolderCard");
  renderSettings(
    <>
      <SyncFoldersCard />
      <StorageFolderCard />
    </>,
  );
  const labels = () => ((store.disk.get("settings.cache.log") ?? []) as { label: string }[]).map((e) => e.label);
  return { store, labels };
}

it("keeps each synced folder once, in the order added, and removes one", async () => {
  const { store, labels } = await desktop(["/home/me/A", "/home/me/B", "/home/me/A", null]);
  const add = screen.getByRole("button", { name: "Add folder" });
  await userEvent.click(add);
  await userEvent.click(add);
  await screen.findByText("/home/me/B");
  await userEvent.click(add);
  expect(await screen.findByText("Folder is already in the list.")).toBeInTheDocument();
  await userEvent.click(add);
  expect(await screen.findByText("Selection cancelled.")).toBeInTheDocument();
  expect(store.disk.get("sync.folders")).toEqual(["/home/me/A", "/home/me/B"]);

  await userEvent.click(screen.getByRole("button", { name: "Remove /home/me/A" }));
  await screen.findByRole("button", { name: "Remove /home/me/B" });
  expect(store.disk.get("sync.folders")).toEqual(["/home/me/B"]);
  expect(labels()).toEqual(["Removed sync folder → /home/me/A", "Added sync folder → /home/me/B", "Added sync folder → /home/me/A"]);
});

it("writes the chosen storage folder to both settings", async () => {
  const { store, labels } = await desktop([null, "/home/me/Work"]);
  expect(await screen.findByText("(none selected)")).toBeInTheDocument();
  const change = screen.getByRole("button", { name: "Change folder" });
  await userEvent.click(change);
  expect(await screen.findByText("Selection cancelled.")).toBeInTheDocument();
  await userEvent.click(change);
  expect(await screen.findByText("Saved — this folder is remembered next time you open the app.")).toBeInTheDocument();
  const row = screen.getByText("/home/me/Work").closest(".pathline") as HTMLElement;
  expect(within(row).getByText("remembered")).toBeInTheDocument();
  expect(store.disk.get("setting.storage.root")).toBe("/home/me/Work");
  expect(store.disk.get("setting.files.root")).toBe("/home/me/Work");
  expect(labels()).toEqual(["Changed storage folder → /home/me/Work"]);
});
