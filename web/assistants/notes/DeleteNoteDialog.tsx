import { TrashIcon } from "../shared/icons";
import type { TableText } from "../shared/useTableText";

interface DeleteNoteDialogProps {
  tr: TableText;
  title: string;
  onCancel: () => void;
  onDelete: () => void;
}

export function DeleteNoteDialog({ tr, title, onCancel, onDelete }: DeleteNoteDialogProps) {
  return (
    <div className="nt-modal open" onClick={onCancel}>
      <div className="nt-mcard" role="dialog" aria-modal="true" aria-label={tr("notes.delete.title")} onClick={(e) => e.stopPropagation()}>
        <div className="nt-mh">
          <span className="hi">
            <TrashIcon />
          </span>
          <div>
            <div className="t">{tr("notes.delete.title")}</div>
            <div className="m">{tr("notes.delete.undone")}</div>
          </div>
        </div>
        <div className="nt-mb">
          {tr("notes.delete.body.pre")}
          <b>{title}</b>
          {tr("notes.delete.body.post")}
        </div>
        <div className="nt-mf">
          <span className="sp" />
          <button type="button" className="nt-mbtn" onClick={onCancel}>
            {tr("notes.cancel")}
          </button>
          <button type="button" className="nt-mbtn danger" onClick={onDelete}>
            <TrashIcon />
            {tr("notes.delete.confirm")}
          </button>
        </div>
      </div>
    </div>
  );
}
