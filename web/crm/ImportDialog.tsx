import { useRef } from "react";
import type { CsvColumn, DetectedColumn } from "./csv";
import { Dialog } from "./Dialog";
import { Icon } from "./icons";
import type { CrmTr } from "./useCrmText";

const COLUMN_LABELS: Record<CsvColumn, string> = {
  "Full name": "crm.field.name",
  Company: "crm.field.company",
  Title: "crm.field.title",
  Phone: "crm.field.phone",
  Email: "crm.field.email",
  Stage: "crm.field.stage",
  Source: "crm.field.source",
  Region: "crm.field.region",
  Tags: "crm.import.col.tags",
  Notes: "crm.import.col.notes",
};

interface ImportDialogProps {
  tr: CrmTr;
  message: string;
  detected: readonly DetectedColumn[];
  onFile: (file: File) => void;
  onClose: () => void;
}

export function ImportDialog({ tr, message, detected, onFile, onClose }: ImportDialogProps) {
  const chooser = useRef<HTMLInputElement>(null);
  const choose = () => chooser.current?.click();
  return (
    <Dialog
      title={tr("crm.import.title")}
      sub={tr("crm.import.sub")}
      closeLabel={tr("crm.btn.close")}
      onClose={onClose}
      foot={
        <>
          <span className="crm-footnote ok">
            <Icon name="shield" />
            {tr("crm.import.footNote")}
          </span>
          <button type="button" className="dbtn" onClick={onClose}>
            {tr("crm.btn.close")}
          </button>
          <button type="button" className="dbtn primary" onClick={choose}>
            {tr("crm.import.chooseFile")}
          </button>
        </>
      }
    >
      <input
        ref={chooser}
        type="file"
        accept=".csv,text/csv"
        hidden
        data-testid="crm-import-file"
        onChange={(event) => {
          const file = event.target.files?.[0];
          // Reset at once, so choosing the same file again starts a new import.
          event.target.value = "";
          if (file) onFile(file);
        }}
      />
      <div className="crm-drop" role="button" tabIndex={0} onClick={choose} onKeyDown={(e) => (e.key === "Enter" || e.key === " ") && choose()}>
        <Icon name="upload" />
        <div>
          {tr("crm.import.dropPre")}
          <span className="crm-droplink">{tr("crm.import.dropLink")}</span>
        </div>
        <small>{tr("crm.import.hint")}</small>
      </div>
      {message && (
        <div className="crm-importmsg" role="status">
          {message}
        </div>
      )}
      {detected.length > 0 && (
        <div className="crm-detected">
          <div className="crm-dethead">{tr("crm.import.detected")}</div>
          {detected.map((col) => (
            <div key={col.dst} className="crm-detrow">
              {col.found ? <code>{col.src}</code> : <em>{tr("crm.import.notFound")}</em>}
              <span aria-hidden="true">→</span>
              <span>{tr(COLUMN_LABELS[col.dst])}</span>
            </div>
          ))}
        </div>
      )}
    </Dialog>
  );
}
