import { useEffect, useState } from "react";
import { listDir, type FsEntry } from "../foundation/host";

/** The entries of `folder`, listed again on every reload; a late answer for an older request is dropped. */
export function useFolderListing(folder: string, reload: number) {
  const [entries, setEntries] = useState<FsEntry[]>([]);
  const [listing, setListing] = useState(false);

  useEffect(() => {
    if (!folder) {
      setEntries([]);
      return;
    }
    let current = true;
    setListing(true);
    void listDir(folder).then((answer) => {
      if (!current) return;
      setEntries(answer);
      setListing(false);
    });
    return () => {
      current = false;
    };
  }, [folder, reload]);

  return { entries, listing };
}
