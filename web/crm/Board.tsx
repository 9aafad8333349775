import { useRef, useState, type DragEvent, type Dispatch, type ReactNode, type RefObject, type SetStateAction } from "react";
import type { VirtualRows } from "../foundation/hooks";
import { ContactRow } from "./ContactRow";
import { STAGE_COLUMNS, type CrmContact, type DealStage } from "./records";
import type { CrmTr } from "./useCrmText";

/**
 * The board as one long list, so only the part in view is drawn: each stage's heading, then its
 * cards (or the drop hint when it has none), with a gap between stages.
 */
export type BoardItem =
  | { kind: "head"; stage: DealStage; count: number }
  | { kind: "card"; stage: DealStage; contact: CrmContact; last: boolean }
  | { kind: "drop"; stage: DealStage }
  | { kind: "gap" };

export function boardItems(visible: readonly CrmContact[]): BoardItem[] {
  const items: BoardItem[] = [];
  STAGE_COLUMNS.forEach((stage, column) => {
    const cards = visible.filter((c) => c.deal === stage);
    if (column > 0) items.push({ kind: "gap" });
    items.push({ kind: "head", stage, count: cards.length });
    if (cards.length === 0) items.push({ kind: "drop", stage });
    cards.forEach((contact, i) => items.push({ kind: "card", stage, contact, last: i === cards.length - 1 }));
  });
  return items;
}

interface BoardProps {
  tr: CrmTr;
  stageLabel: (stage: DealStage) => string;
  items: readonly BoardItem[];
  rows: VirtualRows<HTMLDivElement>;
  selectedId: string | null;
  onSelect: (id: string) => void;
  onMove: (id: string, stage: DealStage) => void;
}

/** One column per stage; dropping a card on a column moves the contact to that stage. */
export function Board({ tr, stageLabel, items, rows, selectedId, onSelect, onMove }: BoardProps) {
  const dragged = useRef<string | null>(null);
  const [target, setTarget] = useState<DealStage | null>(null);

  const onDragStart = (event: DragEvent, id: string) => {
    dragged.current = id;
    event.dataTransfer.setData("text/plain", id);
    event.dataTransfer.effectAllowed = "move";
  };
  const clear = () => {
    dragged.current = null;
    setTarget(null);
  };

  const drawItem = (item: Exclude<BoardItem, { kind: "gap" }>) => {
    if (item.kind === "head")
      return (
        <div className="crm-colhead">
          <span className={`crm-dot ${item.stage}`} />
          {stageLabel(item.stage)}
          <span className="crm-colcount">{item.count}</span>
        </div>
      );
    if (item.kind === "drop") return <div className="crm-coldrop">{tr("crm.board.drop")}</div>;
    const c = item.contact;
    return <ContactRow contact={c} selected={c.id === selectedId} onSelect={onSelect} onDragStart={onDragStart} onDragEnd={clear} />;
  };

  // The drawn items, each stage's consecutive ones inside its column (the drop target).
  const groups: ({ gap: number } | { stage: DealStage; items: ReactNode[] })[] = [];
  for (const index of rows.indexes) {
    const item = items[index];
    if (item.kind === "gap") {
      groups.push({ gap: index });
      continue;
    }
    let group = groups[groups.length - 1];
    if (!group || !("stage" in group) || group.stage !== item.stage) {
      group = { stage: item.stage, items: [] };
      groups.push(group);
    }
    const end = item.kind === "drop" || (item.kind === "card" && item.last);
    group.items.push(
      <div key={item.kind === "card" ? item.contact.id : item.kind} className={`crm-colitem${end ? " end" : ""}`} data-index={index} ref={rows.measureRow}>
        {drawItem(item)}
      </div>,
    );
  }
  const drop = (stage: DealStage) => (id: string) => {
    clear();
    if (id) onMove(id, stage);
  };

  return (
    <div className="crm-board">
      <div style={{ height: rows.padTop }} />
      {groups.map((group) =>
        "gap" in group ? (
          <div key={`gap${group.gap}`} className="crm-colgap" data-index={group.gap} ref={rows.measureRow} />
        ) : (
          <Column key={group.stage} stage={group.stage} target={target} setTarget={setTarget} dragged={dragged} onDrop={drop(group.stage)} items={group.items} />
        ),
      )}
      <div style={{ height: rows.padBottom }} />
    </div>
  );
}

interface ColumnProps {
  stage: DealStage;
  target: DealStage | null;
  setTarget: Dispatch<SetStateAction<DealStage | null>>;
  dragged: RefObject<string | null>;
  onDrop: (id: string) => void;
  items: ReactNode[];
}

function Column({ stage, target, setTarget, dragged, onDrop, items }: ColumnProps) {
  return (
    <div
      className={`crm-col${target === stage ? " target" : ""}`}
      data-stage={stage}
      onDragOver={(event) => {
        event.preventDefault();
        event.dataTransfer.dropEffect = "move";
        if (target !== stage) setTarget(stage);
      }}
      onDragLeave={(event) => {
        const to = event.relatedTarget;
        if (!(to instanceof Node) || !event.currentTarget.contains(to)) setTarget((t) => (t === stage ? null : t));
      }}
      onDrop={(event) => {
        event.preventDefault();
        onDrop(dragged.current ?? event.dataTransfer.getData("text/plain"));
      }}
    >
      {items}
    </div>
  );
}
