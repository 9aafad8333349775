import type { ReactNode } from "react";
import { Icon, type IconName } from "./icons";

interface ModalProps {
  open: boolean;
  onClose: () => void;
  /** "confirm" (narrow) or "inv" (wide); plain cards are 500 px */
  size?: "confirm" | "inv";
  icon: IconName;
  title: ReactNode;
  closeLabel: string;
  children: ReactNode;
  foot: ReactNode;
}

/** A layer over the whole window; a click on the dimmed area outside the card closes it. */
export function Modal({ open, onClose, size, icon, title, closeLabel, children, foot }: ModalProps) {
  if (!open) return null;
  return (
    <div
      className="txmodal open"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <div className={`txmcard${size ? ` ${size}` : ""}`} role="dialog" aria-modal="true">
        <div className="txmhead">
          <Icon name={icon} />
          <div className="txmtitle">{title}</div>
          <button type="button" className="txmclose" aria-label={closeLabel} title={closeLabel} onClick={onClose}>
            <Icon name="close" />
          </button>
        </div>
        <div className="txmbody">{children}</div>
        <div className="txmfoot">{foot}</div>
      </div>
    </div>
  );
}
