import { useRef, useState, type DragEvent } from "react";
import { ContactRow } from "./ContactRow";
import { STAGE_COLUMNS, type CrmContact, type DealStage } from "./records";
import type { CrmTr } from "./useCrmText";

interface BoardProps {
  tr: CrmTr;
  stageLabel: (stage: DealStage) => string;
  visible: readonly CrmContact[];
  selectedId: string | null;
  onSelect: (id: string) => void;
  onMove: (id: string, stage: DealStage) => void;
}

/** One column per stage; dropping a card on a column moves the contact to that stage. */
export function Board({ tr, stageLabel, visible, selectedId, onSelect, onMove }: BoardProps) {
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

  return (
    <div className="crm-board">
      {STAGE_COLUMNS.map((stage) => {
        const cards = visible.filter((c) => c.deal === stage);
        return (
          <div
            key={stage}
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
              const id = dragged.current ?? event.dataTransfer.getData("text/plain");
              clear();
              if (id) onMove(id, stage);
            }}
          >
            <div className="crm-colhead">
              <span className={`crm-dot ${stage}`} />
              {stageLabel(stage)}
              <span className="crm-colcount">{cards.length}</span>
            </div>
            {cards.length === 0 ? (
              <div className="crm-coldrop">{tr("crm.board.drop")}</div>
            ) : (
              cards.map((c) => (
                <ContactRow key={c.id} contact={c} selected={c.id === selectedId} onSelect={onSelect} onDragStart={onDragStart} onDragEnd={clear} />
              ))
            )}
          </div>
        );
      })}
    </div>
  );
}
