// The modal overlay and card that the view's dialogs share.
import { useEffect, type CSSProperties, type ReactNode } from "react";

interface ModalProps {
  title: string;
  /** Called on Escape; absent: Escape does nothing. */
  onEscape?: () => void;
  /** Called on a click on the overlay outside the card; absent: such a click does nothing. */
  onOutside?: () => void;
  footer: ReactNode;
  children: ReactNode;
  cardStyle?: CSSProperties;
}

export function Modal({ title, onEscape, onOutside, footer, children, cardStyle }: ModalProps) {
  useEffect(() => {
    if (!onEscape) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") onEscape();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onEscape]);

  return (
    <div
      className="set-modal"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onOutside?.();
      }}
    >
      <div className="set-mcard" role="dialog" aria-modal="true" aria-label={title} style={cardStyle}>
        <div className="set-mh">{title}</div>
        <div className="set-mb">{children}</div>
        <div className="set-mf">{footer}</div>
      </div>
    </div>
  );
}
