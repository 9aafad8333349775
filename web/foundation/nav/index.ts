export { NavProvider, useNav, type NavContextValue } from "./NavProvider";
export type { ModuleEntry, ModuleGroup, ModuleId } from "./registry";
