import { useCallback, useEffect, useRef, useState } from "react";
import { isStoreLocked } from "../foundation/storage";
import { importContacts, type DetectedColumn } from "./csv";
import type { CrmContact } from "./records";
import type { CrmTr } from "./useCrmText";

const CLOSE_DELAY_MS = 1200;

interface ContactStore {
  items: CrmContact[];
  replaceAll: (items: CrmContact[]) => void;
}

/** Builds the dialog's report of one import. */
function report(tr: CrmTr, result: ReturnType<typeof importContacts>): string {
  const parts = [tr("crm.import.msg.done", result.contacts.length)];
  if (result.skippedNoName) parts.push(tr("crm.import.msg.skipRows", result.skippedNoName));
  if (result.badStage) parts.push(tr("crm.import.msg.badStage", result.badStage));
  if (result.ignoredCols.length) parts.push(`${tr("crm.import.msg.ignoredCols", result.ignoredCols.length)} ${result.ignoredCols.join(", ")}`);
  return parts.join(" ");
}

/** The import dialog's state and the reading of a chosen file into the contact list. */
export function useCsvImport(store: ContactStore, tr: CrmTr, onSelect: (id: string) => void) {
  const [open, setOpen] = useState(false);
  const [message, setMessage] = useState("");
  const [detected, setDetected] = useState<DetectedColumn[]>([]);
  const closeTimer = useRef<number | undefined>(undefined);
  const storeRef = useRef(store);
  storeRef.current = store;

  const stopTimer = () => window.clearTimeout(closeTimer.current);
  useEffect(() => stopTimer, []);

  const openDialog = useCallback(() => {
    stopTimer();
    setMessage("");
    setDetected([]);
    setOpen(true);
  }, []);

  const close = useCallback(() => {
    stopTimer();
    setOpen(false);
    setMessage("");
  }, []);

  const importFile = useCallback(
    async (file: File) => {
      let text: string;
      try {
        text = (await file.text()).replace(/^\uFEFF/, "");
      } catch {
        setMessage(tr("crm.import.msg.readErr"));
        return;
      }
      const result = importContacts(text);
      setDetected(result.detected);
      if (result.error) {
        setMessage(tr(result.error === "empty" ? "crm.import.msg.empty" : "crm.import.msg.noName"));
        return;
      }
      if (result.contacts.length === 0) {
        setMessage(tr("crm.import.msg.noRows"));
        return;
      }
      // A locked store refuses the change with its own notice; nothing was imported, so claim nothing.
      const locked = isStoreLocked();
      storeRef.current.replaceAll([...result.contacts, ...storeRef.current.items]);
      if (locked) {
        setMessage("");
        return;
      }
      setMessage(report(tr, result));
      onSelect(result.contacts[0].id);
      if (!result.skippedNoName && !result.badStage && !result.ignoredCols.length) {
        stopTimer();
        closeTimer.current = window.setTimeout(close, CLOSE_DELAY_MS);
      }
    },
    [tr, onSelect, close],
  );

  return { open, message, detected, openDialog, close, importFile };
}
