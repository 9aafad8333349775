// The desktop shell's script bridge. The host injects one global object before the page's own
// scripts run; its absence means the page runs in an ordinary browser (the development mode).

export interface KorvaneBridge {
  /** Sends a host command or "plugin:NAME|COMMAND"; rejects with a plain error text. */
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  /** The URL under which the web view fetches a local file through the asset scheme. */
  assetUrl(path: string): string;
  /** Set by the page; the shell awaits it (at most 3 s) before the window closes. */
  beforeClose?: () => Promise<void>;
}

declare global {
  interface Window {
    __KORVANE__?: KorvaneBridge;
  }
}

function findBridge(): KorvaneBridge | undefined {
  if (typeof window === "undefined") return undefined;
  const bridge = window.__KORVANE__;
  return bridge && typeof bridge.invoke === "function" ? bridge : undefined;
}

const IS_DESKTOP = findBridge() !== undefined;

/** True inside the desktop shell, false in the browser mode. Fixed when the script loads. */
export function isDesktop(): boolean {
  return IS_DESKTOP;
}

/** The bridge itself; only meaningful on the desktop. */
export function bridge(): KorvaneBridge | undefined {
  return IS_DESKTOP ? findBridge() : undefined;
}

/** Lets the shell await `hook` before the window closes (desktop only). */
export function setBeforeClose(hook: () => Promise<void>): void {
  const b = bridge();
  if (b) b.beforeClose = hook;
}

/**
 * Sends one host or plug-in command. The promise rejects with the command's error value as the
 * host gives it (a plain text), or with an Error in the browser mode, where there is no host.
 */
export function invoke<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const b = bridge();
  if (!b) return Promise.reject(new Error(`"${command}" needs the desktop app.`));
  return b.invoke(command, args) as Promise<T>;
}

/** The text of a rejection: host rejections are plain texts, everything else an Error or a value. */
export function errorText(err: unknown): string {
  if (typeof err === "string") return err;
  if (isErrorLike(err)) return err.message;
  return String(err);
}

// DOMException is an Error in browsers but not in every test environment.
function isErrorLike(err: unknown): err is Error {
  return err instanceof Error || (typeof err === "object" && err !== null && typeof (err as Error).message === "string");
}

/** Turns a host rejection into an Error whose message is the host's text, unchanged. */
export function asError(err: unknown): Error {
  return isErrorLike(err) ? err : new Error(errorText(err));
}
