import { act, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { renderView, store, stored } from "../testing";
import type { ReferralInvite } from "./invites";
import { ReferralView } from "./ReferralView";

vi.setConfig({ testTimeout: 20_000 });

const CODE = /^KVN-[A-HJ-NP-Z2-9]{6}$/;

async function openView() {
  const view = renderView(ReferralView);
  await screen.findByText(/^https:\/\/korvane\.app\/r\/KVN-/);
  return view;
}

const invite = (n: number, status: ReferralInvite["status"]): ReferralInvite => ({
  id: `inv_${n}`,
  name: `Friend ${n}`,
  email: "",
  status,
  createdAt: Date.UTC(2026, 7, n, 9),
});

beforeEach(() => {
  localStorage.clear();
  store("setting.token.autoDaily", false);
});

describe("code and link", () => {
  it("makes the code once, stores it and shows the same code on the next visit", async () => {
    const first = await openView();
    await waitFor(() => expect(stored("setting.referral.code")).toMatch(CODE));
    const code = stored<string>("setting.referral.code")!;
    expect(screen.getByText(`https://korvane.app/r/${code}`)).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Copy referral code" }).textContent).toBe(`Referral code${code.slice(4)}`);
    first.unmount();
    await openView();
    expect(screen.getByText(`https://korvane.app/r/${code}`)).toBeInTheDocument();
    expect(stored("setting.referral.code")).toBe(code);
  });

  it("shows the copy feedback only after the clipboard took the text", async () => {
    store("setting.referral.code", "KVN-ABCDEF");
    const user = userEvent.setup();
    await openView();
    const write = vi.spyOn(navigator.clipboard, "writeText");

    write.mockRejectedValueOnce(new Error("denied")).mockRejectedValueOnce(new Error("denied"));
    await user.click(screen.getByRole("button", { name: "Copy" }));
    await user.click(screen.getByRole("button", { name: "Copy referral code" }));
    expect(screen.queryByRole("button", { name: "Copied" })).toBeNull();
    expect(screen.getByRole("button", { name: "Copy referral code" }).textContent).toBe("Referral codeABCDEF");

    await user.click(screen.getByRole("button", { name: "Copy" }));
    expect(write).toHaveBeenLastCalledWith("https://korvane.app/r/KVN-ABCDEF");
    expect(await screen.findByRole("button", { name: "Copied" })).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Copy referral code" }));
    expect(write).toHaveBeenLastCalledWith("KVN-ABCDEF");
    expect(await screen.findByText("Code copied")).toBeInTheDocument();
    await waitFor(() => expect(screen.queryByText("Code copied")).toBeNull(), { timeout: 3000 });
    expect(screen.getByRole("button", { name: "Copy" })).toBeInTheDocument();
  });

  it("opens each channel's share address and renders the link as a QR image", async () => {
    store("setting.referral.code", "KVN-ABCDEF");
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    const user = userEvent.setup();
    await openView();
    for (const name of ["Share on Facebook", "Share on X (Twitter)", "Share on WhatsApp"]) await user.click(screen.getByRole("button", { name }));
    const [emailIcon, emailTile] = screen.getAllByRole("button", { name: "Share via Email" });
    await user.click(emailIcon);
    await user.click(emailTile);
    expect(open.mock.calls.map(([url]) => new URL(String(url)).origin + new URL(String(url)).pathname)).toEqual([
      "https://www.facebook.com/sharer/sharer.php",
      "https://x.com/intent/tweet",
      "https://wa.me/",
      "null",
      "null",
    ]);
    expect(String(open.mock.calls[3][0])).toMatch(/^mailto:\?subject=/);
    open.mockRestore();

    const image = await screen.findByRole("img", { name: "Scan to open the invite link" });
    expect(image.getAttribute("src")).toMatch(/^data:image\/png;base64,/);
  });
});

describe("invites", () => {
  it("adds, cycles and removes invites, with counts, tiers and history following", async () => {
    const user = userEvent.setup();
    await openView();
    expect(screen.getByText("No invites yet — add your first friend above.")).toBeInTheDocument();
    const add = screen.getByRole("button", { name: "Add invite" });
    const name = screen.getByRole("textbox", { name: "Invitee name" });
    await user.type(name, "   ");
    expect(add).toBeDisabled();
    await user.clear(name);
    await user.type(name, "  Nguyễn Thị Hoa ");
    await user.type(screen.getByRole("textbox", { name: "Invitee email" }), "hoa@example.com");
    await user.click(add);
    expect(name).toHaveValue("");
    await waitFor(() => expect(stored<ReferralInvite[]>("referral.invites")).toHaveLength(1));
    expect(stored<ReferralInvite[]>("referral.invites")![0]).toMatchObject({ name: "Nguyễn Thị Hoa", email: "hoa@example.com", status: "waiting" });

    const row = () => document.querySelector(".rrow") as HTMLElement;
    expect(row().textContent).toBe("NHNguyễn Thị Hoahoa@example.comWaiting—");
    const pill = within(row()).getByTitle("Click to change status");
    await user.click(pill);
    expect(row().textContent).toBe("NHNguyễn Thị Hoahoa@example.comRegistered+2,000");
    expect(document.querySelector(".hist")!.textContent).toMatch(/^From Nguyễn Thị Hoa — registered/);
    await user.click(pill);
    expect(pill.textContent).toBe("Trialed");
    await user.click(pill);
    expect(pill.textContent).toBe("Waiting");
    expect(screen.getByText(/^No rewards yet/)).toBeInTheDocument();

    await user.click(screen.getByRole("button", { name: "Remove invite for Nguyễn Thị Hoa" }));
    expect(screen.getByText("No invites yet — add your first friend above.")).toBeInTheDocument();
    await waitFor(() => expect(stored("referral.invites")).toEqual([]));
  });

  it("five activated invites reach the first tier; twenty reach the top", async () => {
    const five = [1, 2, 3, 4, 5].map((n) => invite(n, n % 2 ? "trial" : "registered"));
    store("referral.invites", [invite(6, "waiting"), ...five].reverse());
    const first = await openView();
    const stats = () => [...document.querySelectorAll(".rstat")].map((s) => s.textContent);
    await waitFor(() => expect(stats()).toEqual(["Invited6", "Activated5", "Reward tokens10,000"]));
    expect(document.querySelector(".tiertop")!.textContent).toBe("5 friends activated so far5 more friends to reach the Invite 10 tier");
    expect([...document.querySelectorAll(".track .node")].map((n) => n.classList.contains("hit"))).toEqual([true, true, false, false]);
    const history = [...document.querySelectorAll(".hitem .ht")].map((h) => h.textContent);
    expect(history).toEqual([
      "From Friend 5 — trialed",
      "Invite 5 tier reward — tier milestone",
      "From Friend 4 — registered",
      "From Friend 3 — trialed",
      "From Friend 2 — registered",
      "From Friend 1 — trialed",
    ]);
    expect(document.querySelector(".brow.me")!.textContent).toBe("—VLViệt LâmYou5 friends");
    first.unmount();

    store("referral.invites", Array.from({ length: 21 }, (_, i) => invite(i + 1, "trial")));
    await openView();
    await waitFor(() => expect(document.querySelector(".tiertop")!.textContent).toBe("21 friends activated so farTop tier reached"));
    expect((document.querySelector(".track .fill") as HTMLElement).style.width).toBe("100%");
    expect(document.querySelectorAll(".hitem")).toHaveLength(24);
  });
});

it("in Vietnamese names the tier before its number", async () => {
  store("setting.lang", "vi");
  store("referral.invites", [invite(1, "trial")]);
  await act(async () => {
    renderView(ReferralView);
  });
  await waitFor(() => expect(document.querySelector(".tiertop")!.textContent).toBe("1 bạn đã kích hoạt4 bạn nữa để đạt mốc Mời 5"));
});
