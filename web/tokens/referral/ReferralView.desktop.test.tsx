// The page on a locked workspace store: the data file is encrypted and this machine has no key.
import { cleanup, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost } from "../../foundation/host/fakeHost";
import { fakeEncryption, fakeStore } from "../../foundation/storage/fakeBackends";
import { collectToastTitles } from "../../foundation/testing/toasts";

vi.setConfig({ testTimeout: 20_000 });

afterEach(() => {
  cleanup();
  removeFakeHost();
});

it("shows a code it cannot keep and refuses invites with the locked-data toast", async () => {
  const enc = fakeEncryption({ "setting.referral.code": "KVN-KEPTAA" }, false);
  installFakeHost({ ...enc.handlers, ...fakeStore().handlers });
  vi.resetModules();
  const [{ renderView }, { ReferralView }] = await Promise.all([import("../testing"), import("./ReferralView")]);
  const toasts = collectToastTitles();
  const user = userEvent.setup();

  renderView(ReferralView);
  const link = await screen.findByText(/^https:\/\/korvane\.app\/r\/KVN-/);
  expect(link.textContent).not.toContain("KEPTAA");
  await user.type(screen.getByRole("textbox", { name: "Invitee name" }), "Lan");
  await user.click(screen.getByRole("button", { name: "Add invite" }));
  expect(toasts).toContain("Data is locked");
  expect(screen.getByText("No invites yet — add your first friend above.")).toBeInTheDocument();
  expect(enc.saves).toEqual([]);
});
