// A locked workspace store: the encrypted data file exists but this machine has no key for it.
// Generation still works (the session token is in the credential store) and shows its result, but
// nothing the view adds is kept, and no success is shown for it.
import { fireEvent, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, expect, it, vi } from "vitest";
import { httpPluginHandlers, installFakeHost, removeFakeHost } from "../foundation/host/fakeHost";
import { fakeEncryption, fakeStore } from "../foundation/storage/fakeBackends";
import { TEST_EMAIL, tokenFor, useStandInBroker } from "../foundation/testing/standInBroker";
import { collectToastTitles } from "../foundation/testing/toasts";

vi.setConfig({ testTimeout: 20_000 });

const broker = useStandInBroker();
afterEach(removeFakeHost);

it("generates and shows the post, but shows no Scheduled or Draft saved and keeps the date and time", async () => {
  await broker.registerAccount();
  const enc = fakeEncryption({ "marketing.outputs": [] }, false);
  installFakeHost({
    ...enc.handlers,
    ...fakeStore().handlers,
    ...httpPluginHandlers(),
    keychain_get: () => tokenFor(TEST_EMAIL),
  });
  vi.resetModules();
  const { renderView } = await import("./testing");
  const toasts = collectToastTitles();
  const user = userEvent.setup();

  renderView();
  await screen.findByText("No content saved yet.");
  await user.click(screen.getByRole("button", { name: "Generate" }));
  await waitFor(() => expect(document.querySelector(".restext")).toHaveTextContent(/^Stand-in answer \(en\): Write marketing content/));
  await waitFor(() => expect(toasts).toContain("Data is locked"));
  expect(screen.getByText("No content saved yet.")).toBeInTheDocument();

  fireEvent.change(screen.getByLabelText("Publish date"), { target: { value: "2026-09-01" } });
  fireEvent.change(screen.getByLabelText("Publish time"), { target: { value: "08:00" } });
  await user.click(screen.getByRole("button", { name: "Schedule post" }));
  expect(screen.getByRole("button", { name: "Schedule post" })).toBeInTheDocument();
  expect(screen.queryByRole("button", { name: "Scheduled" })).toBeNull();
  expect(screen.getByText(/No scheduled posts yet/)).toBeInTheDocument();
  expect(screen.getByLabelText("Publish date")).toHaveValue("2026-09-01");
  expect(screen.getByLabelText("Publish time")).toHaveValue("08:00");

  await user.click(screen.getByRole("button", { name: "Save draft" }));
  expect(screen.getByRole("button", { name: "Save draft" })).toBeInTheDocument();
  expect(screen.queryByRole("button", { name: /Draft saved|Already auto-saved/ })).toBeNull();
  expect(enc.saves).toEqual([]);
});
