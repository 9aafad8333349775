import type { CrmTask } from "./records";

export interface DueInfo {
  kind: "none" | "today" | "date";
  /** DD/MM of the due day, or empty. */
  text: string;
  cls: "over" | "today" | "soon" | "";
}

const DAY_MS = 86_400_000;
const NO_DUE: DueInfo = { kind: "none", text: "", cls: "" };

/** Where a YYYY-MM-DD due date stands against `now`'s day. */
export function classifyDue(dueDate: string | undefined, now: number | Date): DueInfo {
  if (!dueDate) return NO_DUE;
  const due = new Date(`${dueDate}T00:00:00`);
  if (Number.isNaN(due.getTime())) return NO_DUE;
  const today = new Date(now);
  today.setHours(0, 0, 0, 0);
  // Rounding absorbs the 23- and 25-hour days around clock changes.
  const days = Math.round((due.getTime() - today.getTime()) / DAY_MS);
  const cls = days < 0 ? "over" : days === 0 ? "today" : days <= 3 ? "soon" : "";
  const text = `${String(due.getDate()).padStart(2, "0")}/${String(due.getMonth() + 1).padStart(2, "0")}`;
  return { kind: days === 0 ? "today" : "date", text, cls };
}

/** The due badge of a task row: its text (through `tr`) and its badge class. */
export function taskDueLabel(task: CrmTask, now: number | Date, tr: (key: string) => string): { text: string; cls: string } {
  if (task.done) return { text: tr("crm.due.done"), cls: "" };
  if (task.dueDate) {
    const due = classifyDue(task.dueDate, now);
    if (due.kind === "none") return { text: tr("crm.due.none"), cls: "" };
    if (due.kind === "today") return { text: tr("crm.due.today"), cls: "today" };
    return { text: due.text, cls: due.cls };
  }
  if (typeof task.dueText === "string" && task.dueText) {
    const cls = typeof task.dueClass === "string" ? task.dueClass : "";
    if (task.dueText === "Today") return { text: tr("crm.due.today"), cls };
    if (task.dueText === "No due date") return { text: tr("crm.due.none"), cls: "" };
    return { text: task.dueText, cls };
  }
  return { text: tr("crm.due.none"), cls: "" };
}
