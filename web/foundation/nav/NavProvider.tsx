import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { getSetting, setSetting } from "../storage";
import type { ModuleId } from "./registry";

export interface NavContextValue {
  active: ModuleId;
  /** The module to start on is known: the stored one has been read, or the user chose one first. */
  started: boolean;
  navigate: (id: ModuleId) => void;
}

const NavContext = createContext<NavContextValue | null>(null);

interface NavProviderProps {
  children: ReactNode;
  initial?: ModuleId;
  /** Whether a stored id still names a registered module. */
  isModule: (value: unknown) => value is ModuleId;
}

export function NavProvider({ children, initial = "files", isModule }: NavProviderProps) {
  const [active, setActive] = useState<ModuleId>(initial);
  // Once the user has chosen a module, the stored one (read at start) must not replace it.
  const navigated = useRef(false);
  const [started, setStarted] = useState(false);

  const navigate = useCallback((id: ModuleId) => {
    navigated.current = true;
    setStarted(true);
    setActive(id);
    void setSetting("ui.activeModule", id);
  }, []);

  useEffect(() => {
    let gone = false;
    void getSetting<unknown>("ui.activeModule", initial).then((stored) => {
      if (gone || navigated.current) return;
      navigated.current = true;
      setStarted(true);
      if (isModule(stored)) setActive(stored);
    });
    return () => {
      gone = true;
    };
    // Read once, when the provider mounts.
  }, []);

  const value = useMemo(() => ({ active, started, navigate }), [active, started, navigate]);
  return <NavContext.Provider value={value}>{children}</NavContext.Provider>;
}

export function useNav(): NavContextValue {
  const value = useContext(NavContext);
  if (!value) throw new Error("useNav must be used within a NavProvider");
  return value;
}
