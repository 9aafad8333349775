import type { KeyboardEvent } from "react";
import { onActivateKey } from "../foundation/shell";

/** What makes a span act as a button: the role, a tab stop, and click, Enter or Space. */
export function buttonRole(action: () => void) {
  return {
    role: "button" as const,
    tabIndex: 0,
    onClick: action,
    onKeyDown: onActivateKey(action) as (event: KeyboardEvent) => void,
  };
}
