// The studio's line icons, 24 × 24 units, stroke only (see the "mkt" rules of marketing.css).
// The shell's shared glyphs come first, some under the studio's own names.
import { GLYPHS, iconSet } from "../foundation/shell";

const ICON_GLYPHS = {
  ...GLYPHS,
  email: GLYPHS.envelope,
  download: GLYPHS.saveToTray,
  facebook: "M3 8V3h5M21 8V3h-5M3 16v5h5M21 16v5h-5M14.5 7.5h-1.5a2.5 2.5 0 0 0-2.5 2.5v7.5M8.5 12.5h5",
  linkedin: "M4 4h16v16H4zM8 10.5V16M8 7.5v.01M11.5 16v-5.5M11.5 13a2.5 2.5 0 0 1 5 0v3",
  instagram: "M4 8a4 4 0 0 1 4-4h8a4 4 0 0 1 4 4v8a4 4 0 0 1-4 4H8a4 4 0 0 1-4-4zM12 8.5a3.5 3.5 0 1 0 0 7 3.5 3.5 0 0 0 0-7zM17 7v.01",
  caption: "M3 13h5l1.5 3h5l1.5-3h5M5 13l2-8h10l2 8v6H5z",
  blog: "M4 6h16M4 10h16M4 14h16M4 18h10",
  video: "M4 4h16v16H4zM8 4v16M16 4v16M4 8h4M4 12h4M4 16h4M16 8h4M16 12h4M16 16h4",
  sparkle: "M12 3l1.8 5.2L19 10l-5.2 1.8L12 17l-1.8-5.2L5 10l5.2-1.8zM19 15l.8 2.2L22 18l-2.2.8L19 21l-.8-2.2L16 18l2.2-.8z",
  cloud: "M7 18a4.5 4.5 0 0 1-.5-9A6 6 0 0 1 18 9.5a4 4 0 0 1-.5 8.5z",
  refresh: "M20 11a8 8 0 0 0-14.9-3M4 4v4h4M4 13a8 8 0 0 0 14.9 3M20 20v-4h-4",
  image: "M4 5h16v14H4zM8.5 10a1.5 1.5 0 1 0 0-3 1.5 1.5 0 0 0 0 3zM20 15l-5-5-9 9",
  disk: "M5 4h11l3 3v13H5zM8 4v5h7V4M8 20v-6h8v6",
  send: "M21 3L3 10.5l7 2.5 2.5 7zM21 3L10 13",
  panel: "M4 4h16v16H4zM9 4v16",
  chart: "M4 20V10M10 20V4M16 20v-7M2 20h20",
} as const;

export type IconName = keyof typeof ICON_GLYPHS;

export const Icon = iconSet(ICON_GLYPHS);

const OUTPUT_ICON_WORDS: readonly [string, IconName][] = [
  ["facebook", "facebook"],
  ["linkedin", "linkedin"],
  ["email", "email"],
  ["instagram", "instagram"],
  ["blog", "blog"],
  ["seo", "blog"],
  ["video", "video"],
  ["script", "video"],
  ["caption", "caption"],
  ["product", "caption"],
];

/** The icon of a history row: the first of the words above that its template and channel hold. */
export function outputIcon(tpl: string, channel: string): IconName {
  const text = `${tpl} ${channel}`.toLowerCase();
  return OUTPUT_ICON_WORDS.find(([word]) => text.includes(word))?.[1] ?? "facebook";
}
