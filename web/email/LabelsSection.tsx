// The rail's labels: rows with counts, and the one editor that creates, renames or confirms a delete.
import { useState, type MouseEvent } from "react";
import { labelCount } from "./mailbox";
import { Icon } from "./icons";
import { LABEL_COLORS } from "./sampleData";
import type { EmailLabel, EmailMessage } from "./types";
import type { EmailTr } from "./useEmailText";

export type LabelEditing = { kind: "create" } | { kind: "rename"; id: string } | { kind: "delete"; id: string } | null;

interface Props {
  tr: EmailTr;
  labels: EmailLabel[];
  messages: EmailMessage[];
  currentLabelId: string | null;
  editing: LabelEditing;
  setEditing: (editing: LabelEditing) => void;
  onSelect: (id: string) => void;
  /** Each answers false when the name was refused and the editor stays open. */
  onCreate: (name: string, color: string) => boolean;
  onRename: (id: string, name: string, color: string) => boolean;
  onDelete: (id: string) => void;
}

const keep = (event: MouseEvent) => event.stopPropagation();

export function LabelsSection({ tr, labels, messages, currentLabelId, editing, setEditing, onSelect, onCreate, onRename, onDelete }: Props) {
  const [name, setName] = useState("");
  const [color, setColor] = useState<string>(LABEL_COLORS[0]);

  const startCreate = (event: MouseEvent) => {
    event.stopPropagation();
    setName("");
    setColor(LABEL_COLORS[labels.length % 5]);
    setEditing({ kind: "create" });
  };

  const startRename = (label: EmailLabel) => {
    setName(label.text);
    setColor(label.color);
    setEditing({ kind: "rename", id: label.id });
  };

  const editor = (submit: () => void, placeholder: string, submitText: string) => (
    <div className="lbledit" onClick={keep}>
      <div className="swatches">
        {LABEL_COLORS.map((c) => (
          <button
            key={c}
            type="button"
            className={c === color ? "sw on" : "sw"}
            style={{ background: c }}
            title={tr("email.labels.chooseColor", "Choose color")}
            aria-label={tr("email.labels.chooseColor", "Choose color")}
            aria-pressed={c === color}
            onClick={() => setColor(c)}
          />
        ))}
      </div>
      <input
        autoFocus
        value={name}
        placeholder={placeholder}
        onChange={(e) => setName(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter") submit();
          if (e.key === "Escape") setEditing(null);
        }}
      />
      <div className="lblbtns">
        <button type="button" className="pri" onClick={submit}>
          {submitText}
        </button>
        <button type="button" onClick={() => setEditing(null)}>
          {tr("email.action.cancel", "Cancel")}
        </button>
      </div>
    </div>
  );

  return (
    <div className="lblsec">
      <div className="lblhead">
        <span>{tr("email.labels.title", "Labels")}</span>
        <button type="button" title={tr("email.labels.create", "Create label")} aria-label={tr("email.labels.create", "Create label")} onClick={startCreate}>
          <Icon name="plus" />
        </button>
      </div>
      {editing?.kind === "create" &&
        editor(
          () => {
            if (onCreate(name, color)) setName("");
          },
          tr("email.labels.newPlaceholder", "New label name…"),
          tr("email.action.create", "Create"),
        )}
      {labels.map((label) => {
        if (editing?.kind === "rename" && editing.id === label.id) {
          return (
            <div key={label.id}>
              {editor(() => onRename(label.id, name, color), tr("email.labels.namePlaceholder", "Label name…"), tr("email.action.save", "Save"))}
            </div>
          );
        }
        if (editing?.kind === "delete" && editing.id === label.id) {
          return (
            <div key={label.id} className="lblconfirm" onClick={keep}>
              <p>{tr("email.labels.deleteConfirm", "Delete label “{name}”? Messages carrying it will be unlabeled.", { name: label.text })}</p>
              <div className="lblbtns">
                <button type="button" className="danger" onClick={() => onDelete(label.id)}>
                  {tr("email.action.delete", "Delete")}
                </button>
                <button type="button" onClick={() => setEditing(null)}>
                  {tr("email.action.cancel", "Cancel")}
                </button>
              </div>
            </div>
          );
        }
        const count = labelCount(messages, label);
        return (
          <div
            key={label.id}
            role="button"
            tabIndex={0}
            className={label.id === currentLabelId ? "lblrow on" : "lblrow"}
            onClick={() => onSelect(label.id)}
            onKeyDown={(e) => e.key === "Enter" && onSelect(label.id)}
          >
            <span className="ldot" style={{ background: label.color }} />
            <span className="ltext">{label.text}</span>
            {count > 0 && <span className="ct">{count}</span>}
            <span className="lacts" onClick={keep}>
              <button type="button" title={tr("email.labels.rename", "Rename")} aria-label={tr("email.labels.rename", "Rename")} onClick={() => startRename(label)}>
                <Icon name="edit" />
              </button>
              <button
                type="button"
                title={tr("email.labels.deleteTitle", "Delete label")}
                aria-label={tr("email.labels.deleteTitle", "Delete label")}
                onClick={() => setEditing({ kind: "delete", id: label.id })}
              >
                <Icon name="trash" />
              </button>
            </span>
          </div>
        );
      })}
    </div>
  );
}
