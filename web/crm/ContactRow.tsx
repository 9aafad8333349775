import type { DragEvent, KeyboardEvent } from "react";
import { Avatar } from "./Avatar";
import type { CrmContact } from "./records";

interface ContactRowProps {
  contact: CrmContact;
  selected: boolean;
  onSelect: (id: string) => void;
  /** Shown in the list; board cards stand in their stage's column instead. */
  stageTag?: string;
  onDragStart?: (event: DragEvent, id: string) => void;
  onDragEnd?: () => void;
}

/** One contact in the list or on the board. */
export function ContactRow({ contact, selected, onSelect, stageTag, onDragStart, onDragEnd }: ContactRowProps) {
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      onSelect(contact.id);
    }
  };
  return (
    <div
      className={`crm-row${selected ? " on" : ""}${onDragStart ? " card" : ""}`}
      role="button"
      tabIndex={0}
      aria-pressed={selected}
      data-id={contact.id}
      onClick={() => onSelect(contact.id)}
      onKeyDown={onKeyDown}
      draggable={onDragStart ? true : undefined}
      onDragStart={onDragStart && ((event) => onDragStart(event, contact.id))}
      onDragEnd={onDragEnd}
    >
      <Avatar contact={contact} />
      <div className="crm-rowtext">
        <div className="crm-rowname">{contact.name}</div>
        <div className="crm-rowco">{contact.co}</div>
      </div>
      {stageTag !== undefined && <span className={`dealtag ${contact.deal}`}>{stageTag}</span>}
    </div>
  );
}
