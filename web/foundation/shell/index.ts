export { AppShell } from "./AppShell";
export { APP_INFO, VERSION_STAMP } from "./app-info";
export { applyTheme, nextTheme, THEMES, type Theme } from "./theme";
export { windowAction, type WindowAction } from "./window-controls";
export { onActivateKey } from "./keyboard";
export * from "./icons";
export { GLYPHS } from "./glyphs";
