import type { ReactNode } from "react";
import { Icon, type IconName } from "./icons";

/** A small upper-case section heading with its icon. */
export function SectionTitle({ icon, children, aside }: { icon: IconName; children: ReactNode; aside?: ReactNode }) {
  return (
    <div className="sect-row">
      <h3 className="sect-t">
        <Icon name={icon} />
        {children}
      </h3>
      {aside}
    </div>
  );
}
