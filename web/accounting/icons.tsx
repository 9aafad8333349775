// Line icons of 24 × 24 units: the shell's shared glyphs and the view's own.
import { GLYPHS, iconSet } from "../foundation/shell";

const ICON_GLYPHS = {
  ...GLYPHS,
  ledger: "M5 3h11l3 3v15H5zM9 8h6M9 12h6M9 16h4",
  eye: "M2 12s4-7 10-7 10 7 10 7-4 7-10 7S2 12 2 12zM12 9a3 3 0 1 0 0 6 3 3 0 0 0 0-6z",
  download: "M12 4v11M7 10l5 5 5-5M5 20h14",
  printer: "M7 9V3h10v6M7 17H4v-7h16v7h-3M7 14h10v7H7z",
  warn: "M12 3l10 18H2zM12 10v5M12 18h.01",
  info: "M12 3a9 9 0 1 0 0 18 9 9 0 0 0 0-18zM12 11v6M12 7h.01",
  up: "M12 19V5M6 11l6-6 6 6",
  down: "M12 5v14M6 13l6 6 6-6",
  chart: "M4 20V4M4 20h16M8 16v-5M12 16V8M16 16v-8",
  spark: "M12 3l2 6 6 2-6 2-2 6-2-6-6-2 6-2z",
  cloud: "M7 18h10a4 4 0 0 0 .5-7.97A6 6 0 0 0 6 9a4.5 4.5 0 0 0 1 9z",
} as const;

export type IconName = keyof typeof ICON_GLYPHS;

export const Icon = iconSet(ICON_GLYPHS);
