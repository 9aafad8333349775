export const APP_INFO = { version: "0.1.0" } as const;

export const VERSION_STAMP = `v${APP_INFO.version} · 1022-1019`;
