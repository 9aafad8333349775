import { useCallback, useEffect, useRef, useState } from "react";
import type { NoteKind, NoteState } from "./layout";

/** A row's note; with a time, it disappears on its own that many milliseconds later. */
export function useNote() {
  const [note, setNote] = useState<NoteState | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const show = useCallback((text: string, kind: NoteKind = "plain", ms?: number) => {
    clearTimeout(timer.current);
    setNote({ text, kind });
    if (ms !== undefined) timer.current = setTimeout(() => setNote(null), ms);
  }, []);
  const clear = useCallback(() => {
    clearTimeout(timer.current);
    setNote(null);
  }, []);

  useEffect(() => () => clearTimeout(timer.current), []);
  return { note, show, clear };
}
