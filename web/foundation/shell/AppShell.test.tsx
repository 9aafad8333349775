// The whole frame, as the root renders it, on a desktop whose encrypted data file has no key here.
import { act, fireEvent, render, screen } from "@testing-library/react";
import { lazy, type ComponentType } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost } from "../host/fakeHost";
import type { ModuleEntry } from "../nav";
import { fakeEncryption, fakeStore } from "../storage/fakeBackends";

afterEach(() => removeFakeHost());

async function renderApp(hasKey: boolean, modules?: (all: readonly ModuleEntry[]) => ModuleEntry[]) {
  const enc = fakeEncryption({ "setting.tour.seen": true, "setting.token.autoDaily": false }, hasKey);
  installFakeHost({ ...enc.handlers, ...fakeStore().handlers });
  vi.resetModules();
  const { I18nProvider } = await import("../i18n");
  const { TokenProvider } = await import("../tokens");
  const { NavProvider } = await import("../nav");
  const { AppShell } = await import(".");
  const { isModuleId, MODULES } = await import("../../modules");
  render(
    <I18nProvider>
      <TokenProvider>
        <NavProvider initial="files" isModule={isModuleId}>
          <AppShell modules={modules ? modules(MODULES) : MODULES} />
        </NavProvider>
      </TokenProvider>
    </I18nProvider>,
  );
  await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
}

const title = () => document.querySelector(".bar .name")!.textContent;

// Loading the whole app afresh for each test takes a while on a busy machine.
describe("AppShell", { timeout: 30000 }, () => {
  it("shows the lock banner from the start; its link opens Settings", async () => {
    await renderApp(false);
    const banner = screen.getByRole("alert");
    expect(banner).toHaveTextContent(
      "Your data is locked on this machine — the app cannot read it and will not save changes.",
    );
    expect(title()).toBe("KVN - Korvane · Files");
    fireEvent.keyDown(screen.getByText("Unlock"), { key: "Enter" });
    expect(title()).toBe("KVN - Korvane · Settings");
    expect(document.querySelector(".statusbar")).toHaveTextContent("Settings");
  });

  it("has no banner while the data can be read; the balance chip opens Buy tokens and ? starts the tour", async () => {
    await renderApp(true);
    expect(screen.queryByRole("alert")).toBeNull();
    expect(document.querySelector(".status-ver")).toHaveAttribute("title", "Korvane v0.1.0 · 1022-1019");
    fireEvent.click(screen.getByRole("button", { name: "Buy more tokens" }));
    expect(title()).toBe("KVN - Korvane · Buy tokens");
    expect(document.querySelector(".rnav.on")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Take a tour" }));
    expect(screen.getByRole("dialog", { name: "Product tour" })).toHaveTextContent("1 of 5");
  });

  it("keeps the current view on screen while the next view's code loads, then shows the next", async () => {
    let arrive: (view: { default: ComponentType }) => void = () => {};
    const slow = lazy(() => new Promise<{ default: ComponentType }>((resolve) => (arrive = resolve)));
    await renderApp(true, (all) =>
      all.map((m) => (m.id === "files" ? { ...m, Comp: () => <div className="view">files here</div> } : m.id === "chat" ? { ...m, Comp: slow } : m)),
    );
    expect(screen.getByText("files here")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "AI Chat" }));
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    expect(title()).toBe("KVN - Korvane · AI Chat");
    expect(screen.getByText("files here")).toBeVisible();
    await act(async () => arrive({ default: () => <div className="view">chat here</div> }));
    expect(await screen.findByText("chat here")).toBeInTheDocument();
    expect(screen.queryByText("files here")).toBeNull();
  });
});
