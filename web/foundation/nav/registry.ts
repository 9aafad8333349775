import type { ComponentType, ReactNode } from "react";

// The module ids; the registry itself (views and icons) is assembled at the root (modules.tsx).
export type ModuleId =
  | "files"
  | "chat"
  | "accounting"
  | "marketing"
  | "email"
  | "crm"
  | "apps"
  | "settings"
  | "referral"
  | "buy-token"
  | "notes"
  | "translate";

/** "dock": in the rail when enabled; "foot": always in the rail's lower list; "hidden": opened from views. */
export type ModuleGroup = "dock" | "foot" | "hidden";

export interface ModuleEntry {
  id: ModuleId;
  /** English label, the fallback of the text key "nav." + id. */
  label: string;
  group: ModuleGroup;
  Comp: ComponentType;
  icon: ReactNode;
}
