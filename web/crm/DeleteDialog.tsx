import { Dialog } from "./Dialog";
import type { CrmTr } from "./useCrmText";

export function DeleteDialog({ tr, name, onClose, onConfirm }: { tr: CrmTr; name: string; onClose: () => void; onConfirm: () => void }) {
  return (
    <Dialog
      narrow
      title={tr("crm.del.title")}
      sub={tr("crm.del.sub")}
      closeLabel={tr("crm.btn.close")}
      onClose={onClose}
      foot={
        <>
          <span className="spacer" />
          <button type="button" className="dbtn" onClick={onClose}>
            {tr("crm.btn.cancel")}
          </button>
          <button type="button" className="dbtn danger" onClick={onConfirm}>
            {tr("crm.btn.delete")}
          </button>
        </>
      }
    >
      <p className="crm-delbody">
        {tr("crm.del.body1")}
        <b>{name}</b>
        {tr("crm.del.body2")}
      </p>
    </Dialog>
  );
}
