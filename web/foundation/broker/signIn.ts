// Sign-in with a one-time code sent by e-mail. Failures are plain errors whose messages are the
// sentences the sign-in modal shows; a network failure passes through as the platform's error.
import { setSetting } from "../storage";
import { refreshAccount } from "./account";
import { BROKER_API_BASE } from "./config";
import { brokerFetch } from "./request";
import { saveSessionToken, type AccountUser } from "./session";

export async function requestSignInCode(email: string): Promise<void> {
  const res = await brokerFetch(`${BROKER_API_BASE}/auth/otp/request`, { method: "POST", body: { email } });
  if (res.status === 429) throw new Error("Too many requests — wait a minute and try again.");
  if (!res.ok) throw new Error(`Couldn't send the code (${res.status}).`);
}

interface VerifyAnswer {
  access_token?: unknown;
  user?: AccountUser;
}

export async function verifySignInCode(email: string, code: string): Promise<AccountUser> {
  const res = await brokerFetch(`${BROKER_API_BASE}/auth/otp/verify`, { method: "POST", body: { email, code } });
  if (res.status === 401) throw new Error("Invalid or expired code.");
  if (!res.ok) throw new Error(`Sign in failed (${res.status}).`);
  const answer = ((await res.json()) ?? {}) as VerifyAnswer;
  if (typeof answer.access_token !== "string" || !answer.access_token) {
    throw new Error("Sign in failed — no token returned.");
  }
  await saveSessionToken(answer.access_token);
  const user: AccountUser = answer.user ?? { id: "", email };
  await setSetting("auth.user", user);
  void refreshAccount();
  return user;
}
