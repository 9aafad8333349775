// Test support: the toasts a view raises, as a test reads them back. Never imported by the app.

/** The titles of the toasts raised from this call on, oldest first. */
export function collectToastTitles(): string[] {
  const titles: string[] = [];
  window.addEventListener("korvane:toast", (e) => titles.push((e as CustomEvent<{ title: string }>).detail.title));
  return titles;
}
