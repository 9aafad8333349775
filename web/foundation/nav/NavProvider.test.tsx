import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import { isModuleId } from "../../modules";
import { NavProvider, useNav } from "./NavProvider";

function Probe() {
  const { active, navigate } = useNav();
  return (
    <>
      <output>{active}</output>
      <button onClick={() => navigate("chat")}>chat</button>
      <button onClick={() => navigate("crm")}>crm</button>
    </>
  );
}

const renderNav = () =>
  render(
    <NavProvider initial="files" isModule={isModuleId}>
      <Probe />
    </NavProvider>,
  );

const stored = () => JSON.parse(localStorage.getItem("korvane:setting.ui.activeModule") ?? "null");
const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 0)));

describe("NavProvider", () => {
  beforeEach(() => localStorage.clear());

  it("starts on Files, remembers the chosen module and shows it after a restart", async () => {
    const first = renderNav();
    await settle();
    expect(screen.getByRole("status")).toHaveTextContent("files");
    fireEvent.click(screen.getByText("crm"));
    expect(screen.getByRole("status")).toHaveTextContent("crm");
    await settle();
    expect(stored()).toBe("crm");
    first.unmount();

    renderNav();
    await settle();
    expect(screen.getByRole("status")).toHaveTextContent("crm");
  });

  it.each(["gone-module", "constructor", 42])("ignores a stored id that names no module (%j)", async (value) => {
    localStorage.setItem("korvane:setting.ui.activeModule", JSON.stringify(value));
    renderNav();
    await settle();
    expect(screen.getByRole("status")).toHaveTextContent("files");
  });

  it("keeps a module chosen while the stored one is still being read", async () => {
    localStorage.setItem("korvane:setting.ui.activeModule", JSON.stringify("crm"));
    renderNav();
    // The stored "crm" has not arrived yet.
    expect(screen.getByRole("status")).toHaveTextContent("files");
    fireEvent.click(screen.getByText("chat"));
    await settle();
    expect(screen.getByRole("status")).toHaveTextContent("chat");
    expect(stored()).toBe("chat");
  });

  it("refuses useNav outside a provider", () => {
    expect(() => render(<Probe />)).toThrow("useNav must be used within a NavProvider");
  });
});
