import { useState, type KeyboardEvent } from "react";
import { makeId } from "../foundation/format";
import { taskDueLabel } from "./due";
import { clampDraft } from "./filters";
import { Icon, KindIcon } from "./icons";
import { TASK_KIND_LABELS, type CrmContact, type CrmTask, type TaskKind } from "./records";
import { useContactDraft } from "./useContactDraft";
import type { CrmTr } from "./useCrmText";

export interface TaskDraft {
  draft: string;
  kind: TaskKind;
  due: string;
}

export const TASK_DRAFT_DEFAULT: TaskDraft = { draft: "", kind: "call", due: "" };
const TASK_KINDS: TaskKind[] = ["call", "email", "doc"];

function restoreTaskDraft(stored: unknown): TaskDraft {
  const s = stored && typeof stored === "object" ? (stored as Record<string, unknown>) : {};
  return {
    draft: typeof s.draft === "string" ? s.draft : "",
    kind: s.kind === "email" || s.kind === "doc" ? s.kind : "call",
    due: typeof s.due === "string" ? s.due : "",
  };
}

interface TasksSectionProps {
  tr: CrmTr;
  contact: CrmContact;
  tasks: readonly CrmTask[];
  now: number;
  onAdd: (task: CrmTask) => void;
  onToggle: (task: CrmTask) => void;
  onRemove: (id: string) => void;
}

/** The contact's tasks with their due badges, and the row that adds one. */
export function TasksSection({ tr, contact, tasks, now, onAdd, onToggle, onRemove }: TasksSectionProps) {
  const [open, setOpen] = useState(false);
  const input = useContactDraft("crm.draft.task.", contact.id, TASK_DRAFT_DEFAULT, restoreTaskDraft);
  const draft = input.value;
  const edit = (patch: Partial<TaskDraft>) => {
    const next = { ...draft, ...patch };
    input.change(next, { ...next, draft: clampDraft(next.draft) });
  };

  const close = () => {
    setOpen(false);
    edit({ draft: "", kind: "call", due: "" });
  };
  const add = () => {
    const name = draft.draft.trim();
    if (name) {
      const label = TASK_KIND_LABELS[draft.kind];
      onAdd({
        id: makeId("t"),
        contactId: contact.id,
        name,
        kind: draft.kind,
        metaText: contact.assignee ? `${label} · owner: ${contact.assignee}` : label,
        ...(draft.due ? { dueDate: draft.due } : {}),
        done: false,
      });
      input.reset(TASK_DRAFT_DEFAULT);
      setOpen(false);
    } else close();
  };
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key === "Enter") add();
    else if (event.key === "Escape") close();
  };

  return (
    <section className="crm-sec">
      <div className="crm-sechead">
        {tr("crm.tasks.title")}
        <span className="spacer" />
        <button type="button" className="crm-link" onClick={() => setOpen(true)}>
          <Icon name="plus" /> {tr("crm.tasks.add")}
        </button>
      </div>
      {open && (
        <div className="crm-task adding">
          <span className="crm-check" />
          <input autoFocus className="crm-taskin" value={draft.draft} placeholder={tr("crm.task.ph")} onChange={(e) => edit({ draft: e.target.value })} onKeyDown={onKeyDown} />
          <select className="crm-select" aria-label={tr("crm.tasks.add")} value={draft.kind} onChange={(e) => edit({ kind: e.target.value as TaskKind })}>
            {TASK_KINDS.map((kind) => (
              <option key={kind} value={kind}>
                {tr(`crm.taskkind.${kind}`)}
              </option>
            ))}
          </select>
          <input type="date" className="crm-select" title={tr("crm.task.dueTitle")} aria-label={tr("crm.task.dueTitle")} value={draft.due} onChange={(e) => edit({ due: e.target.value })} />
          <button type="button" className="dbtn primary" disabled={!draft.draft.trim()} onClick={add}>
            {tr("crm.btn.add")}
          </button>
          <button type="button" className="dbtn" onClick={close}>
            {tr("crm.btn.cancel")}
          </button>
        </div>
      )}
      {tasks.length === 0 && !open && <div className="crm-muted">{tr("crm.tasks.empty")}</div>}
      {tasks.map((task) => {
        const due = taskDueLabel(task, now, tr);
        return (
          <div key={task.id} className={`crm-task${task.done ? " done" : ""}`}>
            <button type="button" className="crm-check" role="checkbox" aria-checked={task.done} aria-label={task.name} onClick={() => onToggle(task)}>
              {task.done && <Icon name="check" />}
            </button>
            <div className="crm-tasktext">
              <div className="crm-taskname">{task.name}</div>
              <div className="crm-taskmeta">
                <KindIcon kind={task.kind} /> {task.metaText}
              </div>
            </div>
            <span className={`crm-due${due.cls ? ` ${due.cls}` : ""}`}>{due.text}</span>
            <button type="button" className="crm-taskdel" title={tr("crm.task.delTip")} aria-label={tr("crm.task.delTip")} onClick={() => onRemove(task.id)}>
              <Icon name="close" />
            </button>
          </div>
        );
      })}
    </section>
  );
}
