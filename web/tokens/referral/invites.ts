// The referral programme's local model: the invite code, invites and their statuses, the reward
// counts, tiers and history. Nothing of it is sent to or confirmed by a server.

export type InviteStatus = "waiting" | "registered" | "trial";

export interface ReferralInvite {
  id: string;
  name: string;
  email: string;
  status: InviteStatus;
  createdAt: number;
}

export const STATUS_CYCLE: readonly InviteStatus[] = ["waiting", "registered", "trial"];

export const INVITE_STATUS: Readonly<Record<InviteStatus, { label: string; css: string; icon: "alert" | "clock" | "check" }>> = {
  waiting: { label: "Waiting", css: "wait", icon: "alert" },
  registered: { label: "Registered", css: "reg", icon: "clock" },
  trial: { label: "Trialed", css: "trial", icon: "check" },
};

export const REWARD_PER_FRIEND = 2000;
export const TIER_MILESTONES: readonly number[] = [5, 10, 20];
export const TOP_TIER = 20;
export const tierBonus = (tier: number) => tier * REWARD_PER_FRIEND;

const CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

/** "KVN-" and 6 symbols drawn uniformly from 32 that cannot be mistaken for each other. */
export function makeReferralCode(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(6));
  // 256 is a multiple of 32, so the remainder keeps the draw uniform.
  return "KVN-" + Array.from(bytes, (b) => CODE_ALPHABET[b % CODE_ALPHABET.length]).join("");
}

export function nextStatus(status: string): InviteStatus {
  const at = STATUS_CYCLE.indexOf(status as InviteStatus);
  return at < 0 ? "waiting" : STATUS_CYCLE[(at + 1) % STATUS_CYCLE.length];
}

export const isActivated = (invite: ReferralInvite) => invite.status !== "waiting";

/** Two letters for the avatar: first and last word of the name, else its first two characters. */
export function inviteInitials(name: string, email: string): string {
  const base = name.trim() || email.split("@")[0] || "?";
  const words = base.split(/\s+/).filter(Boolean);
  const letters = words.length >= 2 ? [...words[0]][0] + [...words[words.length - 1]][0] : [...base].slice(0, 2).join("");
  return letters.toUpperCase();
}

export const formatCount = (n: number) => n.toLocaleString("en-US");

/** "Sep 02, 2025 · 14:05" in local time. */
export function formatRewardTime(ms: number): string {
  const at = new Date(ms);
  const date = at.toLocaleDateString("en-US", { month: "short", day: "2-digit", year: "numeric" });
  const time = at.toLocaleTimeString("en-US", { hour: "2-digit", minute: "2-digit", hourCycle: "h23" });
  return `${date} · ${time}`;
}

export interface ReferralCounts {
  invited: number;
  activated: number;
  rewardTokens: number;
}

export function referralCounts(invites: readonly ReferralInvite[]): ReferralCounts {
  const activated = invites.filter(isActivated).length;
  return { invited: invites.length, activated, rewardTokens: activated * REWARD_PER_FRIEND };
}

export interface TierProgress {
  /** The next milestone, or null once the top tier is reached. */
  next: number | null;
  remaining: number;
  /** Share of the track filled, 0 to 100. */
  fillPct: number;
}

export function tierProgress(activated: number): TierProgress {
  const next = TIER_MILESTONES.find((tier) => tier > activated) ?? null;
  return { next, remaining: next === null ? 0 : next - activated, fillPct: Math.min(activated / TOP_TIER, 1) * 100 };
}

export type RewardHistoryRow =
  | { key: string; kind: "friend"; name: string; status: InviteStatus; at: number; amount: number }
  | { key: string; kind: "tier"; tier: number; at: number; amount: number };

/** Friend rows of activated invites with a tier row after the 5th, 10th and 20th; newest first. */
export function rewardHistory(invites: readonly ReferralInvite[]): RewardHistoryRow[] {
  const activated = invites.filter(isActivated).sort((a, b) => a.createdAt - b.createdAt);
  const rows: RewardHistoryRow[] = [];
  activated.forEach((invite, index) => {
    const number = index + 1;
    const name = invite.name.trim() || invite.email.trim() || "A friend";
    rows.push({ key: invite.id, kind: "friend", name, status: invite.status, at: invite.createdAt, amount: REWARD_PER_FRIEND });
    if (TIER_MILESTONES.includes(number)) {
      rows.push({ key: `${invite.id}::tier${number}`, kind: "tier", tier: number, at: invite.createdAt, amount: tierBonus(number) });
    }
  });
  // A stable sort keeps the friend-then-tier order of equal times.
  return rows.sort((a, b) => b.at - a.at);
}
