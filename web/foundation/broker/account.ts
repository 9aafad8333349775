// The signed-in user's account and token wallet. Account reads and writes fail quietly.
import { setSetting, emitSettingChanged } from "../storage";
import { BROKER_API_BASE } from "./config";
import { brokerFetch } from "./request";
import { getSessionToken, type AccountUser } from "./session";

/** Reloads the account into auth.user; answers it, or null without a session or on failure. */
export async function refreshAccount(): Promise<AccountUser | null> {
  try {
    const token = await getSessionToken();
    if (!token) return null;
    const res = await brokerFetch(`${BROKER_API_BASE}/account/me`, { method: "GET", token });
    if (!res.ok) return null;
    const user = (await res.json()) as AccountUser;
    await setSetting("auth.user", user);
    emitSettingChanged("auth.user");
    return user;
  } catch {
    return null;
  }
}

/** Sends changed account fields; true when the broker accepted them. */
export async function updateAccount(patch: Record<string, unknown>): Promise<boolean> {
  try {
    const token = await getSessionToken();
    if (!token) return false;
    const res = await brokerFetch(`${BROKER_API_BASE}/account/me`, { method: "PATCH", token, body: patch });
    if (!res.ok) return false;
    await refreshAccount();
    return true;
  } catch {
    return false;
  }
}

/** A wallet call's answer: the status, and the JSON body of a 2xx answer (else null). */
export interface WalletReply {
  status: number;
  body: unknown;
}

async function walletCall(path: string, method: "GET" | "POST", token: string): Promise<WalletReply> {
  const res = await brokerFetch(`${BROKER_API_BASE}${path}`, { method, token });
  return { status: res.status, body: res.ok ? await res.json() : null };
}

/** GET /tokens/balance: {balance, canClaimDaily} on 2xx. Rejects when no answer arrives. */
export function readTokenBalance(token: string): Promise<WalletReply> {
  return walletCall("/tokens/balance", "GET", token);
}

/** POST /tokens/claim-daily: {granted, wallet: {balance}} or {balance} on 2xx; 409 when already claimed. */
export function claimDailyTokens(token: string): Promise<WalletReply> {
  return walletCall("/tokens/claim-daily", "POST", token);
}
