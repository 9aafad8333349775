// The session token: in the credential store on the desktop, in the setting auth.jwt in the
// browser mode (on the desktop that setting is only a legacy place, emptied once its token moves).
import { errorText, invoke, isDesktop } from "../host";
import { getSetting, setSetting } from "../storage";
import { JWT_KEYCHAIN_KEY } from "./config";

/** The user record as the broker sends it. */
export interface AccountUser {
  id: string;
  email: string;
  displayName?: string;
  name?: string;
  [field: string]: unknown;
}

async function settingToken(): Promise<string> {
  const value = await getSetting<unknown>("auth.jwt", "");
  return typeof value === "string" ? value.trim() : "";
}

/** The session token, or null. Never rejects. */
export async function getSessionToken(): Promise<string | null> {
  try {
    if (!isDesktop()) return (await settingToken()) || null;
    const stored = await invoke<string | null>("keychain_get", { key: JWT_KEYCHAIN_KEY });
    if (typeof stored === "string" && stored.trim()) return stored.trim();
    const legacy = await settingToken();
    if (!legacy) return null;
    await invoke("keychain_set", { key: JWT_KEYCHAIN_KEY, value: legacy });
    await setSetting("auth.jwt", "");
    return legacy;
  } catch {
    return null;
  }
}

/** Stores the token; rejects when the credential store refuses it. */
export async function saveSessionToken(token: string): Promise<void> {
  if (!isDesktop()) return setSetting("auth.jwt", token);
  try {
    await invoke("keychain_set", { key: JWT_KEYCHAIN_KEY, value: token });
  } catch (err) {
    throw new Error(errorText(err));
  }
}

// The credential store's own wording for a missing entry; deleting nothing is signing out.
const NO_ENTRY = "No matching entry found in secure storage";

/**
 * Forgets the token and the user. When the credential store cannot delete the token the user is
 * still signed in: this rejects with its text and leaves both settings as they were.
 */
export async function signOut(): Promise<void> {
  if (isDesktop()) {
    try {
      await invoke("keychain_delete", { key: JWT_KEYCHAIN_KEY });
    } catch (err) {
      if (errorText(err) !== NO_ENTRY) throw new Error(errorText(err));
    }
  }
  await setSetting("auth.jwt", "");
  await setSetting("auth.user", null);
}

/** The signed-in user, or null. Never rejects. */
export function getSignedInUser(): Promise<AccountUser | null> {
  return getSetting<AccountUser | null>("auth.user", null);
}
