import type { KeyboardEvent } from "react";

/**
 * True while an input method is composing: Enter then confirms the composed text (Vietnamese
 * typing does this) and must not act. WebKit reports key code 229 for such key presses.
 */
export function isComposing(event: KeyboardEvent): boolean {
  return event.nativeEvent.isComposing || event.keyCode === 229;
}
