import { useEffect, useState } from "react";
import { getSetting } from "../storage";

/**
 * A setting's value, read on mount and again on every `korvane:setting` event (the newest read
 * wins). The setter shows a value at once, before its write comes back as an event.
 */
export function useLiveSetting<T>(name: string, defaultValue: T): [T, (value: T) => void] {
  const [value, setValue] = useState<T>(defaultValue);
  useEffect(() => {
    let alive = true;
    let latest = 0;
    const read = () => {
      const readNumber = ++latest;
      void getSetting<T>(name, defaultValue).then((stored) => {
        if (alive && readNumber === latest) setValue(stored);
      });
    };
    read();
    window.addEventListener("korvane:setting", read);
    return () => {
      alive = false;
      window.removeEventListener("korvane:setting", read);
    };
    // The default is a read-site constant; only the name picks what is read.
  }, [name]);
  return [value, setValue];
}
