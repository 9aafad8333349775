import { useVirtualizer } from "@tanstack/react-virtual";
import { useCallback, useRef, type RefObject } from "react";

export interface VirtualRowsOptions {
  /** Rows in the whole list. */
  count: number;
  /** Expected height of one row in pixels; drawn rows are measured, so this is only a first guess. */
  rowHeight: number;
  /** Rows drawn beyond each edge of the visible part, so fast scrolling shows no gap. */
  overscan?: number;
}

export interface VirtualRows<E extends HTMLElement> {
  /** Goes on the element that scrolls. */
  scrollRef: RefObject<E | null>;
  /** Indexes of the rows to draw, in order. */
  indexes: number[];
  /** Space to leave before the first drawn row and after the last, in pixels. */
  padTop: number;
  padBottom: number;
  /** Goes on each drawn row together with `data-index={index}`, so its real height is used. */
  measureRow: (element: Element | null) => void;
  /** Brings a row into view (the selected row after a keyboard move or a search). */
  scrollToIndex: (index: number) => void;
}

// Without a layout engine (no ResizeObserver, as under jsdom) nothing can be measured, so every
// row is drawn; the list still works, it only draws more than it shows.
const canMeasure = typeof ResizeObserver !== "undefined";

/**
 * Draws only the rows of a long list that are in or near view, with spacers standing in for the
 * rest, so a list of tens of thousands of records shows as fast as one of a screenful.
 */
export function useVirtualRows<E extends HTMLElement>({ count, rowHeight, overscan = 10 }: VirtualRowsOptions): VirtualRows<E> {
  const scrollRef = useRef<E | null>(null);
  const virtualizer = useVirtualizer<E, Element>({
    count,
    getScrollElement: () => scrollRef.current,
    estimateSize: () => rowHeight,
    overscan,
    enabled: canMeasure,
  });
  const scrollToIndex = useCallback((index: number) => {
    if (canMeasure) virtualizer.scrollToIndex(index, { align: "auto" });
  }, [virtualizer]);

  if (!canMeasure) {
    return { scrollRef, indexes: Array.from({ length: count }, (_, i) => i), padTop: 0, padBottom: 0, measureRow: () => {}, scrollToIndex };
  }
  const items = virtualizer.getVirtualItems();
  const padTop = items.length > 0 ? items[0].start : 0;
  const padBottom = items.length > 0 ? virtualizer.getTotalSize() - items[items.length - 1].end : 0;
  return { scrollRef, indexes: items.map((item) => item.index), padTop, padBottom, measureRow: virtualizer.measureElement, scrollToIndex };
}
