import type { ReactNode } from "react";
import { Icon } from "./icons";

interface DialogProps {
  title: string;
  sub: string;
  closeLabel: string;
  onClose: () => void;
  narrow?: boolean;
  children?: ReactNode;
  foot: ReactNode;
}

/** A card over the whole view; a click on the dimmed backdrop closes it. */
export function Dialog({ title, sub, closeLabel, onClose, narrow, children, foot }: DialogProps) {
  return (
    <div
      className="crm-modal"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <div className={`crm-mcard${narrow ? " narrow" : ""}`} role="dialog" aria-modal="true" aria-label={title}>
        <div className="crm-mhead">
          <div>
            <div className="crm-mtitle">{title}</div>
            <div className="crm-msub">{sub}</div>
          </div>
          <button type="button" className="crm-mclose" aria-label={closeLabel} title={closeLabel} onClick={onClose}>
            <Icon name="close" />
          </button>
        </div>
        {children && <div className="crm-mbody">{children}</div>}
        <div className="crm-mfoot">{foot}</div>
      </div>
    </div>
  );
}
