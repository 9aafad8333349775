// The sign-in modal in the browser mode against the stand-in broker.
import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { SIGN_IN_CODE, startBroker, tokenFor, type StandInBroker } from "../../../e2e/broker/server.mjs";

let broker: StandInBroker;
beforeAll(async () => {
  broker = await startBroker();
});
afterAll(() => broker.close());

let settingKeys: string[];
const onSetting = (event: Event) => settingKeys.push((event as CustomEvent<{ key: string }>).detail.key);

beforeEach(async () => {
  localStorage.clear();
  settingKeys = [];
  window.addEventListener("korvane:setting", onSetting);
  vi.stubGlobal("__BROKER_ORIGIN__", broker.url);
  vi.resetModules();
  const { SignInModal } = await import("./SignInModal");
  render(<SignInModal />);
  await act(() => void window.dispatchEvent(new Event("korvane:signin")));
});
afterEach(async () => {
  window.removeEventListener("korvane:setting", onSetting);
  vi.unstubAllGlobals();
  await fetch(`${broker.url}/__reset`, { method: "POST" });
});

const field = () => screen.getByRole("dialog").querySelector("input")!;
const type = (value: string) => fireEvent.change(field(), { target: { value } });
const button = (name: string) => screen.getByRole("button", { name });

async function reachCodeStep(email = "ana@example.com") {
  type(email);
  fireEvent.click(button("Send code"));
  await screen.findByText("ana@example.com");
}

describe("SignInModal", () => {
  it.each([
    ["ana@example.com", true],
    ["  ana@example.com  ", true],
    ["ana@example", false],
    ["ana example@x.com", false],
    ["@example.com", false],
    ["ana@@example.com", false],
    ["", false],
  ])("sends a code only for a well-formed e-mail: %j is %s", (email, enabled) => {
    type(email);
    if (enabled) expect(button("Send code")).toBeEnabled();
    else expect(button("Send code")).toBeDisabled();
  });

  it("keeps only six digits of the code and signs in with it", async () => {
    await reachCodeStep();
    expect(screen.getByRole("dialog")).toHaveTextContent("Enter the 6-digit code sent to ana@example.com.");
    type("12ab3");
    expect(field()).toHaveValue("123");
    expect(button("Verify & sign in")).toBeDisabled();
    type("1234");
    expect(button("Verify & sign in")).toBeEnabled();
    type(`${SIGN_IN_CODE}99`);
    expect(field()).toHaveValue(SIGN_IN_CODE);
    fireEvent.keyDown(field(), { key: "Enter" });

    await screen.findByText("Signed in — welcome!");
    expect(settingKeys).toContain("auth.jwt");
    expect(JSON.parse(localStorage.getItem("korvane:setting.auth.jwt")!)).toBe(tokenFor("ana@example.com"));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull(), { timeout: 2000 });
  });

  it("shows the broker's refusal and stays at the code step", async () => {
    await reachCodeStep();
    type("000000");
    fireEvent.click(button("Verify & sign in"));
    await screen.findByText("Invalid or expired code.");
    expect(button("Verify & sign in")).toBeEnabled();
    expect(localStorage.getItem("korvane:setting.auth.jwt")).toBeNull();
  });

  it("shows a failed request and keeps the typed e-mail when closed and opened again", async () => {
    await fetch(`${broker.url}/__control`, {
      method: "POST",
      body: JSON.stringify({ path: "/api/v1/auth/otp/request", status: 429 }),
    });
    type("ana@example.com");
    fireEvent.click(button("Send code"));
    await screen.findByText("Too many requests — wait a minute and try again.");

    fireEvent.click(document.querySelector(".signin-backdrop")!);
    expect(screen.queryByRole("dialog")).toBeNull();
    await act(() => void window.dispatchEvent(new Event("korvane:signin")));
    expect(field()).toHaveValue("ana@example.com");
    expect(screen.queryByText(/Too many requests/)).toBeNull();
  });
});
