// Calls of the host's data-protection commands, and the text shown for their failures.
import { errorText as hostErrorText, invoke, isDesktop } from "../foundation/host";
import { exportAllData, resetEncryptedStore, type EncStatus } from "../foundation/storage";

/** Calls a host command; its result or rejection passes through unchanged. */
export function invokeProtectionCommand<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  return invoke<T>(command, args);
}

/** The text shown for a failure; host commands reject with plain texts, which pass unchanged. */
export function errorText(err: unknown): string {
  const text = hostErrorText(err);
  if (text !== "[object Object]") return text;
  try {
    return JSON.stringify(err);
  } catch {
    return text;
  }
}

const ALL_OFF: EncStatus = { encrypted: false, unlocked: false };

export async function getEncStatus(): Promise<EncStatus> {
  if (!isDesktop()) return ALL_OFF;
  try {
    return await invokeProtectionCommand<EncStatus>("enc_status");
  } catch {
    return ALL_OFF;
  }
}

/** Encrypts the current map and answers the recovery code; the store then works on the encrypted map. */
export async function enableEncryption(): Promise<string> {
  const map = await exportAllData();
  const code = await invokeProtectionCommand<string>("enc_enable", { plaintextJson: JSON.stringify(map) });
  resetEncryptedStore();
  return code;
}

export async function unlockWithRecoveryCode(code: string): Promise<void> {
  await invokeProtectionCommand("enc_unlock_recovery", { recoveryCode: code.trim() });
  resetEncryptedStore();
}
