// Window events raised by the storage layer. A failure to dispatch is never the caller's problem.

function dispatch(event: Event): void {
  try {
    window.dispatchEvent(event);
  } catch {
    // No window (or a listener threw): nothing to tell.
  }
}

/** Raises `korvane:setting` with {key: name}; the name is given without "setting.". */
export function emitSettingChanged(name: string): void {
  dispatch(new CustomEvent("korvane:setting", { detail: { key: name } }));
}

export function emitStoreLocked(): void {
  dispatch(new Event("korvane:store-locked"));
}

export function emitToast(title: string, body: string): void {
  dispatch(new CustomEvent("korvane:toast", { detail: { title, body } }));
}
