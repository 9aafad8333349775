/** Raises an in-app toast; the shell's toast host shows it. A failure to dispatch is ignored. */
export function showToast(title: string, body: string): void {
  try {
    window.dispatchEvent(new CustomEvent("korvane:toast", { detail: { title, body } }));
  } catch {
    // A listener that throws is not the sender's problem.
  }
}
