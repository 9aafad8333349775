import { useEffect, useRef, useState, type ReactNode } from "react";
import { Avatar } from "./Avatar";
import { Icon, type IconName } from "./icons";
import { InteractionLog } from "./InteractionLog";
import { STAGE_COLUMNS, type CrmContact, type CrmTask, type DealStage } from "./records";
import { TagRow } from "./TagRow";
import { TasksSection } from "./TasksSection";
import type { CrmText } from "./useCrmText";

const FOCUS_DELAY_MS = 350;

interface ContactDetailProps {
  text: CrmText;
  contact: CrmContact;
  stageCounts: Record<DealStage, number>;
  tasks: readonly CrmTask[];
  now: number;
  leadCard: ReactNode;
  onUpdate: (patch: Partial<CrmContact>) => void;
  onEdit: () => void;
  onDelete: () => void;
  onAddTask: (task: CrmTask) => void;
  onToggleTask: (task: CrmTask) => void;
  onRemoveTask: (id: string) => void;
}

/** Everything about the selected contact: stage, contact data, tags, score, tasks and history. */
export function ContactDetail(props: ContactDetailProps) {
  const { text, contact, onUpdate } = props;
  const { tr, stageLabel } = text;
  const logHeading = useRef<HTMLDivElement>(null);
  const composer = useRef<HTMLTextAreaElement>(null);
  const focusTimer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(focusTimer.current), []);

  const logActivity = () => {
    logHeading.current?.scrollIntoView({ behavior: "smooth", block: "center" });
    window.clearTimeout(focusTimer.current);
    focusTimer.current = window.setTimeout(() => composer.current?.focus(), FOCUS_DELAY_MS);
  };

  const strip: [IconName, string | undefined][] = [
    ["mail", contact.email],
    ["phone", contact.phone],
    ["pin", contact.location],
  ];

  return (
    <>
      <div className="crm-head">
        <Avatar contact={contact} large />
        <div className="crm-headtext">
          <h2>{contact.name}</h2>
          <div className="crm-headsub">{contact.title ? `${contact.title} · ${contact.co || "—"}` : contact.co || "—"}</div>
        </div>
        <span className="spacer" />
        <button type="button" className="dbtn" onClick={props.onEdit}>
          <Icon name="edit" /> {tr("crm.btn.edit")}
        </button>
        <button type="button" className="dbtn" onClick={props.onDelete}>
          <Icon name="trash" /> {tr("crm.btn.delete")}
        </button>
        <button type="button" className="dbtn primary" onClick={logActivity}>
          <Icon name="plus" /> {tr("crm.btn.logActivity")}
        </button>
      </div>

      <div className="crm-stagebar">
        <span className="crm-label">{tr("crm.detail.stage")}</span>
        <div className="crm-pills" role="group" aria-label={tr("crm.detail.stage")}>
          {STAGE_COLUMNS.map((stage) => (
            <button key={stage} type="button" className={`crm-pill${contact.deal === stage ? " on" : ""}`} aria-pressed={contact.deal === stage} onClick={() => onUpdate({ deal: stage })}>
              <span className={`crm-dot ${stage}`} />
              {stageLabel(stage)}
            </button>
          ))}
        </div>
      </div>

      <div className="crm-strip">
        {strip.map(([icon, value]) => (
          <span key={icon}>
            <Icon name={icon} /> {value || "—"}
          </span>
        ))}
        {contact.assignee && (
          <span>
            <Icon name="person" /> {tr("crm.detail.owner")}: <b>{contact.assignee}</b>
          </span>
        )}
        {contact.createdAt && (
          <span>
            <Icon name="clock" /> {tr("crm.detail.since")}: <b>{contact.createdAt}</b>
          </span>
        )}
      </div>

      <TagRow tr={tr} tags={contact.tags} onChange={(tags) => onUpdate({ tags })} />

      {props.leadCard}

      <div className="crm-pipe">
        {STAGE_COLUMNS.map((stage) => (
          <div key={stage} className={`crm-pipecard ${stage}`}>
            <div className="crm-pipen">{props.stageCounts[stage]}</div>
            <div className="crm-pipel">{tr(`crm.pipe.${stage}`)}</div>
          </div>
        ))}
      </div>

      <TasksSection tr={tr} contact={contact} tasks={props.tasks} now={props.now} onAdd={props.onAddTask} onToggle={props.onToggleTask} onRemove={props.onRemoveTask} />

      <InteractionLog tr={tr} contact={contact} onLog={(timeline) => onUpdate({ timeline })} headingRef={logHeading} textRef={composer} />

      <section className="crm-sec">
        <div className="crm-sechead">{tr("crm.notes.title")}</div>
        <NoteField key={contact.id} placeholder={tr("crm.notes.ph")} note={contact.note ?? ""} onSave={(note) => onUpdate({ note })} />
      </section>
    </>
  );
}

/** Starts with the stored note and writes it when the field loses focus with a changed text. */
function NoteField({ note, placeholder, onSave }: { note: string; placeholder: string; onSave: (note: string) => void }) {
  const [value, setValue] = useState(note);
  return (
    <textarea
      className="crm-note"
      rows={3}
      value={value}
      placeholder={placeholder}
      aria-label={placeholder}
      onChange={(e) => setValue(e.target.value)}
      onBlur={() => value !== note && onSave(value)}
    />
  );
}
