// The title bar's window commands, through the shell's window plug-in on the window "main".
// In the browser mode there is no plug-in and every command quietly does nothing.
import { invoke } from "../host";
import { flushEncryptedSave, getSetting } from "../storage";

export type WindowAction = "close" | "min" | "max";

const windowCommand = (command: string) => invoke(`plugin:window|${command}`, { label: "main" });

async function closeOrMinimise(): Promise<void> {
  if ((await getSetting<unknown>("ui.trayOnClose", false)) === true) {
    await windowCommand("minimize");
    return;
  }
  // A change made in the last 300 ms still waits for its encrypted save; write it before closing.
  await flushEncryptedSave().catch(() => {});
  await windowCommand("close");
}

export async function windowAction(action: WindowAction): Promise<void> {
  try {
    if (action === "close") await closeOrMinimise();
    else await windowCommand(action === "min" ? "minimize" : "toggle_maximize");
  } catch {
    // Window commands that fail (the browser mode included) are ignored.
  }
}

/** The window has no frame: a primary-button press on the title bar's free space moves it. */
export function startWindowDrag(event: { button: number; target: EventTarget | null }): void {
  const target = event.target instanceof Element ? event.target : null;
  if (event.button !== 0 || target?.closest("button, a, input, [role='button']")) return;
  windowCommand("start_dragging").catch(() => {});
}
