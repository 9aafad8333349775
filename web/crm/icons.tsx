// Line icons of 24 × 24 units: the shell's shared glyphs (some under this view's names) and its own.
import { GLYPHS, iconSet } from "../foundation/shell";
import type { TaskKind, TimelineKind } from "./records";

const ICON_GLYPHS = {
  ...GLYPHS,
  persons: GLYPHS.people,
  mail: GLYPHS.envelope,
  export: GLYPHS.saveToTray,
  board: "M4 4h4v16H4zM10 4h4v10h-4zM16 4h4v13h-4z",
  import: "M12 15V3M7 8l5-5 5 5M4 15v5h16v-5",
  phone: "M5 4h4l2 5-2.5 1.5a11 11 0 0 0 5 5L15 13l5 2v4a2 2 0 0 1-2 2A16 16 0 0 1 3 6a2 2 0 0 1 2-2z",
  pin: "M12 21s-7-6.2-7-11.5a7 7 0 0 1 14 0C19 14.8 12 21 12 21zM12 7a2.5 2.5 0 1 0 0 5 2.5 2.5 0 0 0 0-5z",
  person: "M12 12a4 4 0 1 0 0-8 4 4 0 0 0 0 8zM4 21c.8-4 4-6 8-6s7.2 2 8 6",
  bolt: "M13 2L4 14h7l-1 8 9-12h-7z",
  lines: "M4 6h16M4 10h16M4 14h10M4 18h7",
  assistant: "M12 3a7 7 0 0 0-7 7v3a3 3 0 0 0 3 3h1v-6H6M12 3a7 7 0 0 1 7 7v3a3 3 0 0 1-3 3h-1v-6h3M9 20h6",
  upload: "M12 16V4M7 9l5-5 5 5M5 14v6h14v-6",
  note: "M6 3h9l4 4v14H6zM10 17l1-3 5-5 2 2-5 5z",
  meet: "M8 11a3 3 0 1 0 0-6 3 3 0 0 0 0 6zM16 11a3 3 0 1 0 0-6 3 3 0 0 0 0 6zM2 20c.5-3 2.8-5 6-5s5.5 2 6 5M14.5 15.2c.5-.1 1-.2 1.5-.2 3.2 0 5.5 2 6 5",
} as const;

export type IconName = keyof typeof ICON_GLYPHS;

export const Icon = iconSet(ICON_GLYPHS);

const KIND_ICONS: Record<TaskKind | TimelineKind, IconName> = {
  call: "phone",
  email: "mail",
  note: "note",
  doc: "doc",
  meet: "meet",
};

export function KindIcon({ kind }: { kind: TaskKind | TimelineKind }) {
  return <Icon name={KIND_ICONS[kind] ?? "note"} />;
}
