/** Writes a text to the system clipboard; answers whether it was written. */
export async function copyText(text: string): Promise<boolean> {
  const clipboard = typeof navigator === "undefined" ? undefined : navigator.clipboard;
  if (!clipboard?.writeText) return false;
  try {
    await clipboard.writeText(text);
    return true;
  } catch {
    // Refused by the web view (no permission, no focus): there is nothing to report but no "Copied".
    return false;
  }
}
