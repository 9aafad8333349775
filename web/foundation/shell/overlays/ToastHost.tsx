import { useEffect, useRef, useState } from "react";

export const TOAST_MS = 5000;

export interface ToastItem {
  id: number;
  title: string;
  body: string;
}

const text = (value: unknown) => (typeof value === "string" ? value : "");

/** Shows each `korvane:toast` for 5 s in the lower right corner, oldest on top. */
export function ToastHost() {
  const [items, setItems] = useState<ToastItem[]>([]);
  const nextId = useRef(1);

  useEffect(() => {
    const timers = new Set<ReturnType<typeof setTimeout>>();
    const onToast = (event: Event) => {
      const detail = (event as CustomEvent<{ title?: unknown; body?: unknown } | null>).detail ?? {};
      const item = { id: nextId.current++, title: text(detail.title), body: text(detail.body) };
      setItems((list) => [...list, item]);
      const timer = setTimeout(() => {
        timers.delete(timer);
        setItems((list) => list.filter((other) => other.id !== item.id));
      }, TOAST_MS);
      timers.add(timer);
    };
    window.addEventListener("korvane:toast", onToast);
    return () => {
      window.removeEventListener("korvane:toast", onToast);
      timers.forEach(clearTimeout);
    };
  }, []);

  if (items.length === 0) return null;
  return (
    <div className="toast-host" role="status" aria-live="polite">
      {items.map((item) => (
        <div key={item.id} className="toast-item">
          {item.title && <div className="toast-title">{item.title}</div>}
          {item.body && <div className="toast-body">{item.body}</div>}
        </div>
      ))}
    </div>
  );
}
