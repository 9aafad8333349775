import { useCallback, useEffect, useRef, useState } from "react";
import { listDir, trashItems, type FsEntry } from "../foundation/host";
import { groupDuplicates, walkFiles, withoutCopy, type DuplicateGroup } from "./duplicates";

export interface DuplicatesCallbacks {
  /** After a copy went to the trash: close its preview, drop its thread, toast, reload. */
  onTrashed: (entry: FsEntry) => void;
  onError: (text: string) => void;
}

/** The duplicates dialog. Each scan has its own cancel flag, so a late earlier walk never reports into a newer one. */
export function useDuplicates(folder: string, { onTrashed, onError }: DuplicatesCallbacks) {
  const [open, setOpen] = useState(false);
  const [scanning, setScanning] = useState(false);
  const [count, setCount] = useState(0);
  const [groups, setGroups] = useState<DuplicateGroup[] | null>(null);
  const [cancelled, setCancelled] = useState(false);
  const [pending, setPending] = useState<FsEntry | null>(null);
  const scan = useRef<{ cancel: boolean } | null>(null);

  const stopScan = () => {
    if (scan.current) scan.current.cancel = true;
  };
  useEffect(() => stopScan, []);

  const scanDuplicates = useCallback(async () => {
    if (!folder) return;
    stopScan();
    const mine = { cancel: false };
    scan.current = mine;
    setScanning(true);
    setGroups(null);
    setCancelled(false);
    setCount(0);
    const files = await walkFiles(folder, {
      list: (path) => listDir(path),
      cancelled: () => mine.cancel,
      progress: (n) => !mine.cancel && setCount(n),
    });
    if (mine.cancel) return;
    if (!files) return;
    setCount(files.length);
    setGroups(groupDuplicates(files));
    setScanning(false);
  }, [folder]);

  const openDuplicates = () => {
    setOpen(true);
    void scanDuplicates();
  };
  const cancelDuplicateScan = () => {
    stopScan();
    setScanning(false);
    setCancelled(true);
  };
  const closeDuplicates = () => {
    stopScan();
    setOpen(false);
    setScanning(false);
    setPending(null);
  };

  const trashDuplicate = async () => {
    const copy = pending;
    if (!copy) return;
    try {
      await trashItems([copy.path]);
      setGroups((g) => (g ? withoutCopy(g, copy.path) : g));
      onTrashed(copy);
    } catch (err) {
      onError(err instanceof Error ? err.message : String(err));
    }
    setPending(null);
  };

  return {
    open,
    scanning,
    count,
    groups,
    cancelled,
    pending,
    setPending,
    openDuplicates,
    scanDuplicates,
    cancelDuplicateScan,
    closeDuplicates,
    trashDuplicate,
  };
}
