// The setting apps.enabled (catalogue app id to enabled), read by All apps and by the rail.

export type EnabledApps = Readonly<Record<string, unknown>>;

/** Files and AI Chat count as enabled until they are disabled explicitly. */
export const DEFAULT_ENABLED_APPS: EnabledApps = { files: true, chat: true };

/** The defaults with a stored map laid over them; a stored value that is not an object adds nothing. */
export function withDefaultApps(stored: unknown): EnabledApps {
  const isMap = typeof stored === "object" && stored !== null && !Array.isArray(stored);
  return isMap ? { ...DEFAULT_ENABLED_APPS, ...stored } : DEFAULT_ENABLED_APPS;
}

export const isEnabled = (enabled: EnabledApps, id: string) => Object.hasOwn(enabled, id) && enabled[id] === true;
