import { createContext, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import { getSetting } from "../storage";
import { lookupText, normalizeLocale } from "./strings";
import type { Locale } from "./types";

export interface I18nContextValue {
  locale: Locale;
  t: (key: string, fallback?: string) => string;
}

const OUTSIDE_PROVIDER: I18nContextValue = {
  locale: "en",
  t: (key, fallback) => fallback ?? key,
};

const I18nContext = createContext<I18nContextValue>(OUTSIDE_PROVIDER);

/** Supplies the texts of the language in the setting `lang`, following every change of it. */
export function I18nProvider({ children }: { children: ReactNode }) {
  const [locale, setLocale] = useState<Locale>("en");

  useEffect(() => {
    let alive = true;
    let latestRead = 0;
    const read = () => {
      // Only the newest read may set the locale, so a slow earlier read cannot undo a switch.
      const readNumber = ++latestRead;
      void getSetting("lang", "en").then((value) => {
        if (alive && readNumber === latestRead) setLocale(normalizeLocale(value));
      });
    };
    read();
    window.addEventListener("korvane:setting", read);
    return () => {
      alive = false;
      window.removeEventListener("korvane:setting", read);
    };
  }, []);

  const value = useMemo<I18nContextValue>(
    () => ({ locale, t: (key, fallback) => lookupText(locale, key, fallback) }),
    [locale],
  );
  return <I18nContext.Provider value={value}>{children}</I18nContext.Provider>;
}

export function useI18n(): I18nContextValue {
  return useContext(I18nContext);
}
