import { getSetting } from "../storage";

export const THEMES = ["dark", "light", "system"] as const;
export type Theme = (typeof THEMES)[number];

/** The theme after `current` in THEMES; a value outside THEMES counts as standing before "dark". */
export function nextTheme(current: unknown): Theme {
  const at = THEMES.indexOf(current as Theme);
  return THEMES[(at + 1) % THEMES.length];
}

function systemPrefersLight(): boolean {
  try {
    return window.matchMedia("(prefers-color-scheme: light)").matches;
  } catch {
    return false;
  }
}

/** Sets the theme attribute and the reduce-motion class of <html> from the settings. */
export async function applyTheme(): Promise<void> {
  const [theme, reduceMotion] = await Promise.all([
    getSetting<unknown>("theme", "dark"),
    getSetting<unknown>("ui.reduceMotion", false),
  ]);
  const root = document.documentElement;
  if (theme === "light" || (theme === "system" && systemPrefersLight())) root.setAttribute("data-theme", "light");
  else root.removeAttribute("data-theme");
  root.classList.toggle("reduce-motion", reduceMotion === true);
}
