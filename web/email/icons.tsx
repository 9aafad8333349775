// Line icons of 24 × 24 units: the shell's shared glyphs (some under this view's names) and its own.
import { GLYPHS, iconSet } from "../foundation/shell";

const ICON_GLYPHS = {
  ...GLYPHS,
  starred: GLYPHS.star,
  scheduled: GLYPHS.clock,
  mail: GLYPHS.envelope,
  inbox: "M3 13h5l1.5 3h5L16 13h5M5 5h14l2 8v6H3v-6z",
  sent: "M21 3L10 14M21 3l-7 18-4-7-7-4z",
  drafts: "M4 20h4L19 9l-4-4L4 16zM13 7l4 4",
  spam: "M12 3l9 16H3zM12 10v4M12 17h.01",
  archive: "M3 4h18v4H3zM5 8v12h14V8M10 12h4",
  reply: "M9 14L4 9l5-5M4 9h10a6 6 0 0 1 6 6v4",
  forward: "M15 14l5-5-5-5M20 9H10a6 6 0 0 0-6 6v4",
  more: "M5 12h.01M12 12h.01M19 12h.01",
  sparkle: "M12 3l1.8 5.2L19 10l-5.2 1.8L12 17l-1.8-5.2L5 10l5.2-1.8zM19 16l.8 2.2L22 19l-2.2.8L19 22l-.8-2.2L16 19l2.2-.8z",
  clip: "M20 11l-8.5 8.5a5 5 0 0 1-7-7L13 4a3.5 3.5 0 0 1 5 5l-8.5 8.5a2 2 0 0 1-3-3L14 7",
  file: "M6 3h9l4 4v14H6zM14 3v5h5",
  external: "M14 4h6v6M20 4l-9 9M18 14v6H4V6h6",
  // The shared shield carries a tick; the view's is the bare outline.
  shield: "M12 3l8 3v6c0 5-3.5 8-8 9-4.5-1-8-4-8-9V6z",
  lock: "M6 11h12v10H6zM8 11V7a4 4 0 0 1 8 0v4",
  caret: "M7 10l5 5 5-5",
  allRead: "M2 12l5 5 9-10M12 16l1 1 9-10",
} as const;

export type IconName = keyof typeof ICON_GLYPHS;

const GlyphIcon = iconSet(ICON_GLYPHS);

/** The view's icons carry "ei" as well: email.css sizes and colours them by it. */
export const Icon = ({ name }: { name: IconName }) => <GlyphIcon name={name} className="ei" />;
