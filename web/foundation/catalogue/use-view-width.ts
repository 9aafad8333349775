import { useEffect, useState, type RefObject } from "react";

export type WidthClass = "wide" | "narrow" | "tiny";

const NARROW_BELOW = 520;
const TINY_BELOW = 380;
const WINDOW_NARROW_BELOW = 720;

const classify = (width: number): WidthClass =>
  width < TINY_BELOW ? "tiny" : width < NARROW_BELOW ? "narrow" : "wide";

/** The view's own width class; where elements cannot be measured, the window's width decides "narrow". */
export function useViewWidth(ref: RefObject<HTMLElement | null>): WidthClass {
  const [widthClass, setWidthClass] = useState<WidthClass>("wide");
  useEffect(() => {
    const element = ref.current;
    if (!element) return;
    if (typeof ResizeObserver === "undefined") {
      const onResize = () => setWidthClass(window.innerWidth < WINDOW_NARROW_BELOW ? "narrow" : "wide");
      onResize();
      window.addEventListener("resize", onResize);
      return () => window.removeEventListener("resize", onResize);
    }
    const observer = new ResizeObserver(([entry]) => setWidthClass(classify(entry.contentRect.width)));
    observer.observe(element);
    return () => observer.disconnect();
  }, [ref]);
  return widthClass;
}
