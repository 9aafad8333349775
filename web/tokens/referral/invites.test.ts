import { describe, expect, it } from "vitest";
import {
  formatRewardTime,
  inviteInitials,
  makeReferralCode,
  nextStatus,
  referralCounts,
  rewardHistory,
  tierProgress,
  type InviteStatus,
  type ReferralInvite,
} from "./invites";

const invite = (n: number, status: InviteStatus = "registered", name = `Friend ${n}`): ReferralInvite => ({
  id: `inv_${n}`,
  name,
  email: "",
  status,
  createdAt: 1_000 * n,
});
const many = (count: number, status: InviteStatus = "trial") => Array.from({ length: count }, (_, i) => invite(i + 1, status));

describe("referral code", () => {
  it("is KVN- and six symbols of the 32-symbol alphabet, and varies", () => {
    const codes = Array.from({ length: 200 }, makeReferralCode);
    for (const code of codes) expect(code).toMatch(/^KVN-[ABCDEFGHJKLMNPQRSTUVWXYZ23456789]{6}$/);
    expect(new Set(codes).size).toBeGreaterThan(190);
  });
});

describe("invite status and initials", () => {
  it.each([
    ["waiting", "registered"],
    ["registered", "trial"],
    ["trial", "waiting"],
    ["lost", "waiting"],
  ])("%s moves to %s", (from, to) => {
    expect(nextStatus(from)).toBe(to);
  });

  it.each([
    ["Minh", "", "MI"],
    ["  Nguyễn Thị Hoa ", "", "NH"],
    ["", "lan.pham@example.com", "LA"],
    ["", "", "?"],
    ["đức anh", "", "ĐA"],
  ])("name %j, e-mail %j give %s", (name, email, expected) => {
    expect(inviteInitials(name, email)).toBe(expected);
  });
});

describe("counts and tiers", () => {
  it("five activated invites reach the first tier with five more to the next", () => {
    const invites = [...many(3, "registered"), invite(4, "trial"), invite(5, "trial"), invite(6, "waiting")];
    expect(referralCounts(invites)).toEqual({ invited: 6, activated: 5, rewardTokens: 10_000 });
    expect(tierProgress(5)).toEqual({ next: 10, remaining: 5, fillPct: 25 });
  });

  it("twenty and more reach the top tier with a full track", () => {
    expect(tierProgress(0)).toEqual({ next: 5, remaining: 5, fillPct: 0 });
    expect(tierProgress(20)).toEqual({ next: null, remaining: 0, fillPct: 100 });
    expect(tierProgress(27).fillPct).toBe(100);
  });
});

describe("reward history", () => {
  const shape = (invites: ReferralInvite[]) => rewardHistory(invites).map((row) => (row.kind === "friend" ? row.key : `tier ${row.tier}: ${row.amount}`));

  it("puts a tier row directly after the fifth friend's row, newest first", () => {
    // Stored newest first, as the page keeps them; one waiting invite earns nothing.
    const invites = [...many(5), invite(9, "waiting")].reverse();
    expect(shape(invites)).toEqual(["inv_5", "tier 5: 10000", "inv_4", "inv_3", "inv_2", "inv_1"]);
  });

  it("numbers by time added, so a later status change does not reorder the tiers", () => {
    const invites = many(21);
    const rows = shape(invites);
    expect(rows.filter((r) => r.startsWith("tier"))).toEqual(["tier 20: 40000", "tier 10: 20000", "tier 5: 10000"]);
    expect(rows.slice(0, 3)).toEqual(["inv_21", "inv_20", "tier 20: 40000"]);
    expect(rows).toHaveLength(24);
  });

  it("names a friend by name, else e-mail, else 'A friend'", () => {
    const rows = rewardHistory([
      { ...invite(1), name: "  ", email: " an@example.com " },
      { ...invite(2), name: "", email: "" },
      { ...invite(3), name: " Bảo " },
    ]);
    expect(rows.map((row) => (row.kind === "friend" ? row.name : ""))).toEqual(["Bảo", "A friend", "an@example.com"]);
  });

  it("setting an invite back to waiting removes its rows", () => {
    const invites = many(5);
    invites[4] = { ...invites[4], status: "waiting" };
    expect(shape(invites)).toEqual(["inv_4", "inv_3", "inv_2", "inv_1"]);
  });
});

it("formats the reward time as a short en-US date and a 24-hour time", () => {
  const at = new Date(2025, 8, 2, 7, 5).getTime();
  expect(formatRewardTime(at)).toBe("Sep 02, 2025 · 07:05");
  expect(formatRewardTime(new Date(2025, 11, 31, 23, 59).getTime())).toBe("Dec 31, 2025 · 23:59");
});
