// Line icons of 24 × 24 units, drawn by the shared stroke rules of views.
import type { TaskKind, TimelineKind } from "./records";

const PATHS = {
  persons: "M9 11a3.5 3.5 0 1 0 0-7 3.5 3.5 0 0 0 0 7zM3 20c.6-3.3 3-5 6-5s5.4 1.7 6 5M16 4.5a3.2 3.2 0 0 1 0 6M18 14.5c1.8.6 3 2.3 3.4 4.8",
  search: "M11 4a7 7 0 1 0 0 14 7 7 0 0 0 0-14zM20 20l-4-4",
  list: "M8 6h12M8 12h12M8 18h12M4 6h.01M4 12h.01M4 18h.01",
  board: "M4 4h4v16H4zM10 4h4v10h-4zM16 4h4v13h-4z",
  import: "M12 15V3M7 8l5-5 5 5M4 15v5h16v-5",
  export: "M12 3v12M7 10l5 5 5-5M4 15v5h16v-5",
  tag: "M3 12V4h8l9 9-8 8zM7.5 7.5h.01",
  edit: "M4 20h4L19 9l-4-4L4 16zM13 7l4 4",
  trash: "M4 7h16M9 7V4h6v3M6 7l1 13h10l1-13",
  plus: "M12 5v14M5 12h14",
  mail: "M3 6h18v12H3zM3 7l9 6 9-6",
  phone: "M5 4h4l2 5-2.5 1.5a11 11 0 0 0 5 5L15 13l5 2v4a2 2 0 0 1-2 2A16 16 0 0 1 3 6a2 2 0 0 1 2-2z",
  pin: "M12 21s-7-6.2-7-11.5a7 7 0 0 1 14 0C19 14.8 12 21 12 21zM12 7a2.5 2.5 0 1 0 0 5 2.5 2.5 0 0 0 0-5z",
  person: "M12 12a4 4 0 1 0 0-8 4 4 0 0 0 0 8zM4 21c.8-4 4-6 8-6s7.2 2 8 6",
  clock: "M12 3a9 9 0 1 0 0 18 9 9 0 0 0 0-18zM12 7v5l3 3",
  shield: "M12 3l8 3v6c0 5-3.5 8-8 9-4.5-1-8-4-8-9V6zM9 12l2 2 4-4",
  check: "M5 12l5 5 9-10",
  close: "M6 6l12 12M18 6L6 18",
  star: "M12 3l2.8 5.7 6.2.9-4.5 4.4 1 6.2L12 17.3 6.5 20.2l1-6.2L3 9.6l6.2-.9z",
  bolt: "M13 2L4 14h7l-1 8 9-12h-7z",
  lines: "M4 6h16M4 10h16M4 14h10M4 18h7",
  assistant: "M12 3a7 7 0 0 0-7 7v3a3 3 0 0 0 3 3h1v-6H6M12 3a7 7 0 0 1 7 7v3a3 3 0 0 1-3 3h-1v-6h3M9 20h6",
  upload: "M12 16V4M7 9l5-5 5 5M5 14v6h14v-6",
  note: "M6 3h9l4 4v14H6zM10 17l1-3 5-5 2 2-5 5z",
  doc: "M6 3h9l4 4v14H6zM14 3v5h5M9 13h6M9 17h6",
  meet: "M8 11a3 3 0 1 0 0-6 3 3 0 0 0 0 6zM16 11a3 3 0 1 0 0-6 3 3 0 0 0 0 6zM2 20c.5-3 2.8-5 6-5s5.5 2 6 5M14.5 15.2c.5-.1 1-.2 1.5-.2 3.2 0 5.5 2 6 5",
} as const;

export type IconName = keyof typeof PATHS;

export function Icon({ name }: { name: IconName }) {
  return (
    <svg className="i" viewBox="0 0 24 24" aria-hidden="true">
      <path d={PATHS[name]} />
    </svg>
  );
}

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
