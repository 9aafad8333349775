import { useCallback, useEffect, useRef, useState } from "react";
import { saveTextFile } from "../foundation/host";
import type { Translate } from "./useAccountingText";

const NOTICE_MS = 4000;

/** The export notice shared by both tabs, and saving a file with its outcome shown there. */
export function useExportNotice(tr: Translate) {
  const [notice, setNotice] = useState<string | null>(null);
  const timer = useRef<number | undefined>(undefined);
  const alive = useRef(true);

  useEffect(() => {
    alive.current = true;
    return () => {
      alive.current = false;
      window.clearTimeout(timer.current);
    };
  }, []);

  const showExportNotice = useCallback((text: string) => {
    if (!alive.current) return;
    window.clearTimeout(timer.current);
    setNotice(text);
    timer.current = window.setTimeout(() => setNotice(null), NOTICE_MS);
  }, []);

  const saveFile = useCallback(
    async (content: string, fileName: string) => {
      try {
        const path = await saveTextFile(content, fileName);
        showExportNotice(path ? `${tr("accounting.flash.saved")} ${path}` : tr("accounting.flash.saveCancelled"));
      } catch (err) {
        showExportNotice(`${tr("accounting.flash.exportError")} ${err instanceof Error ? err.message : String(err)}`);
      }
    },
    [showExportNotice, tr],
  );

  return { notice, saveFile };
}
