import type { ComponentType, ReactNode } from "react";
import { useI18n } from "../foundation/i18n";
import type { ModuleId } from "../foundation/nav";

/** The view of a module whose own view is not part of the app yet: its icon and name. */
export function placeholderView(id: ModuleId, label: string, icon: ReactNode): ComponentType {
  return function PlaceholderView() {
    const { t } = useI18n();
    return (
      <div className="view placeholder-view">
        <div className="placeholder-card">
          <div className="ph-icon">{icon}</div>
          <h2>{t(`nav.${id}`, label)}</h2>
        </div>
      </div>
    );
  };
}
