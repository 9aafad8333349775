import { Dialog } from "./Dialog";
import { Icon } from "./icons";
import { LEAD_SOURCES, STAGE_COLUMNS, STAGE_LABELS } from "./records";
import type { ContactForm } from "./useContactForm";
import type { CrmText } from "./useCrmText";

interface ContactDialogProps {
  text: CrmText;
  editing: boolean;
  form: ContactForm;
  setField: (field: keyof ContactForm, value: string) => void;
  onClose: () => void;
  onSave: () => void;
}

const TEXT_FIELDS: [keyof ContactForm, string, string][] = [
  ["name", "crm.field.name", "crm.ph.name"],
  ["co", "crm.field.company", "crm.ph.company"],
  ["title", "crm.field.title", "crm.ph.title"],
  ["phone", "crm.field.phone", "crm.ph.phone"],
  ["email", "crm.field.email", "crm.ph.email"],
  ["location", "crm.field.region", "crm.ph.region"],
];

export function ContactDialog({ text, editing, form, setField, onClose, onSave }: ContactDialogProps) {
  const { tr, stageLabel } = text;
  const field = (name: keyof ContactForm, label: string, placeholder: string) => (
    <label key={name} className="crm-field">
      <span>
        {tr(label)}
        {name === "name" && <em className="crm-req">*</em>}
      </span>
      <input value={form[name]} placeholder={tr(placeholder)} onChange={(e) => setField(name, e.target.value)} />
    </label>
  );
  return (
    <Dialog
      title={tr(editing ? "crm.modal.editTitle" : "crm.list.add")}
      sub={tr("crm.modal.sub")}
      closeLabel={tr("crm.btn.close")}
      onClose={onClose}
      foot={
        <>
          <span className="crm-footnote">
            <Icon name="shield" />
            {tr("crm.modal.footNote")}
          </span>
          <button type="button" className="dbtn" onClick={onClose}>
            {tr("crm.btn.cancel")}
          </button>
          <button type="button" className="dbtn primary" disabled={!form.name.trim()} onClick={onSave}>
            {tr(editing ? "crm.modal.saveChanges" : "crm.modal.saveContact")}
          </button>
        </>
      }
    >
      <div className="crm-formgrid">
        {TEXT_FIELDS.map(([name, label, placeholder]) => field(name, label, placeholder))}
        <label className="crm-field">
          <span>{tr("crm.field.source")}</span>
          <select value={form.source} onChange={(e) => setField("source", e.target.value)}>
            {LEAD_SOURCES.map((source) => (
              <option key={source} value={source}>
                {source}
              </option>
            ))}
          </select>
        </label>
        {field("assignee", "crm.field.owner", "crm.ph.owner")}
        <div className="crm-field wide">
          <span>{tr("crm.field.stage")}</span>
          <div className="crm-pills" role="group" aria-label={tr("crm.field.stage")}>
            {STAGE_COLUMNS.map((stage) => (
              <button
                key={stage}
                type="button"
                className={`crm-pill${form.stage === STAGE_LABELS[stage] ? " on" : ""}`}
                aria-pressed={form.stage === STAGE_LABELS[stage]}
                onClick={() => setField("stage", STAGE_LABELS[stage])}
              >
                <span className={`crm-dot ${stage}`} />
                {stageLabel(stage)}
              </button>
            ))}
          </div>
        </div>
        <label className="crm-field wide">
          <span>{tr("crm.field.tags")}</span>
          <input value={form.tags} placeholder={tr("crm.ph.tags")} onChange={(e) => setField("tags", e.target.value)} />
        </label>
      </div>
    </Dialog>
  );
}
