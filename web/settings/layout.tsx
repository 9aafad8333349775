// The page's building blocks: a card with its header, a row with its text block, pills and notes.
import type { ReactNode } from "react";

export function Card({ icon, title, children }: { icon: ReactNode; title: string; children: ReactNode }) {
  return (
    <section className="sgroup" aria-label={title}>
      <div className="sgh">
        {icon}
        <span>{title}</span>
      </div>
      {children}
    </section>
  );
}

interface RowProps {
  title: ReactNode;
  desc?: ReactNode;
  /** Extra content under the description (notes, forms, path lines). */
  extra?: ReactNode;
  children?: ReactNode;
}

/** A row: the text block on the left, its controls on the right. */
export function Row({ title, desc, extra, children }: RowProps) {
  return (
    <div className="srow">
      <div className="l">
        <div className="t">{title}</div>
        {desc !== undefined && <div className="d">{desc}</div>}
        {extra}
      </div>
      {children}
    </div>
  );
}

export function Pill({ kind, children }: { kind: "ok" | "warn"; children: ReactNode }) {
  return <span className={`pill ${kind}`}>{children}</span>;
}

export type NoteKind = "ok" | "err" | "plain";

export interface NoteState {
  text: string;
  kind: NoteKind;
}

export function Note({ note }: { note: NoteState | null }) {
  if (!note) return null;
  const cls = note.kind === "plain" ? "set-note" : `set-note ${note.kind}`;
  return (
    <div className={cls} role={note.kind === "err" ? "alert" : "status"}>
      {note.text}
    </div>
  );
}
