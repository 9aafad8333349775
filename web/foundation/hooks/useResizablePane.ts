import { useCallback, useEffect, useRef, useState, type MouseEvent as ReactMouseEvent } from "react";
import { getSetting, setSetting } from "../storage";

export interface ResizablePaneOptions {
  /** The setting that remembers the width. */
  settingKey: string;
  /** Width in pixels before and without a stored value. */
  initial: number;
  min: number;
  max: number;
  /** 1: dragging to the right widens the pane; -1: dragging to the left does. */
  dir?: 1 | -1;
  /** Width of a double-click; `initial` when absent. */
  resetTo?: number;
}

export interface ResizablePane {
  width: number;
  setWidth: (width: number) => void;
  onResizerMouseDown: (event: ReactMouseEvent) => void;
  onResizerDoubleClick: () => void;
  /** The stored width has been read. */
  loaded: boolean;
}

/** A side pane whose width follows a drag on its handle and is remembered in a setting. */
export function useResizablePane({ settingKey, initial, min, max, dir = 1, resetTo }: ResizablePaneOptions): ResizablePane {
  const [width, setWidthState] = useState(initial);
  const [loaded, setLoaded] = useState(false);
  const widthRef = useRef(initial);
  const endDrag = useRef<(() => void) | null>(null);

  const clamp = useCallback((n: number) => Math.min(max, Math.max(min, Math.round(n))), [min, max]);
  const show = useCallback((n: number) => {
    widthRef.current = n;
    setWidthState(n);
  }, []);

  useEffect(() => {
    let current = true;
    void getSetting<unknown>(settingKey, initial).then((stored) => {
      if (!current) return;
      if (typeof stored === "number" && Number.isFinite(stored)) show(clamp(stored));
      setLoaded(true);
    });
    return () => {
      current = false;
    };
  }, [settingKey, initial, clamp, show]);

  // A drag still running when the pane goes away must not leave the page's cursor changed.
  useEffect(() => () => endDrag.current?.(), []);

  const setWidth = useCallback(
    (n: number) => {
      const next = clamp(n);
      show(next);
      void setSetting(settingKey, next);
    },
    [clamp, show, settingKey],
  );

  const onResizerMouseDown = useCallback(
    (event: ReactMouseEvent) => {
      event.preventDefault();
      const handle = event.currentTarget;
      const startX = event.clientX;
      const startWidth = widthRef.current;
      const body = document.body.style;

      const onMove = (move: MouseEvent) => show(clamp(startWidth + (move.clientX - startX) * dir));
      const stop = () => {
        window.removeEventListener("mousemove", onMove);
        window.removeEventListener("mouseup", onUp);
        body.cursor = "";
        body.userSelect = "";
        handle.classList.remove("dragging");
        endDrag.current = null;
      };
      const onUp = () => {
        stop();
        void setSetting(settingKey, widthRef.current);
      };

      body.cursor = "col-resize";
      body.userSelect = "none";
      handle.classList.add("dragging");
      window.addEventListener("mousemove", onMove);
      window.addEventListener("mouseup", onUp);
      endDrag.current = stop;
    },
    [clamp, show, dir, settingKey],
  );

  const onResizerDoubleClick = useCallback(() => setWidth(resetTo ?? initial), [setWidth, resetTo, initial]);

  return { width, setWidth, onResizerMouseDown, onResizerDoubleClick, loaded };
}
