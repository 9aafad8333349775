import { useCallback, useEffect, useRef, useState } from "react";
import { listDir, type FsEntry } from "../foundation/host";

const foldersOf = (entries: FsEntry[]) => entries.filter((e) => e.is_dir);

/** The folder tree: the root's sub-folders, the expanded nodes and the children loaded on first expansion. */
export function useFolderTree(root: string, reload: number) {
  const [rootChildren, setRootChildren] = useState<FsEntry[]>([]);
  const [expanded, setExpanded] = useState<Set<string>>(new Set());
  const [cache, setCache] = useState<Map<string, FsEntry[]>>(new Map());
  const [loading, setLoading] = useState<Set<string>>(new Set());
  const expandedRef = useRef(expanded);
  expandedRef.current = expanded;
  const cacheRef = useRef(cache);
  cacheRef.current = cache;
  const loadingRef = useRef(loading);
  loadingRef.current = loading;
  const firstReload = useRef(reload);

  useEffect(() => {
    let current = true;
    if (!root) setRootChildren([]);
    else void listDir(root).then((entries) => current && setRootChildren(foldersOf(entries)));
    return () => {
      current = false;
    };
  }, [root, reload]);

  useEffect(() => {
    setExpanded(root ? new Set([root]) : new Set());
  }, [root]);

  // A reload lists every expanded node again; children of collapsed nodes are forgotten.
  useEffect(() => {
    if (reload === firstReload.current) return;
    let current = true;
    const paths = [...expandedRef.current].filter((p) => p !== root);
    void Promise.all(paths.map(async (p) => [p, foldersOf(await listDir(p))] as const)).then((pairs) => {
      if (current) setCache(new Map(pairs));
    });
    return () => {
      current = false;
    };
  }, [reload, root]);

  const loadTreeChildren = useCallback(async (path: string) => {
    setLoading((s) => new Set(s).add(path));
    const children = foldersOf(await listDir(path));
    setCache((c) => new Map(c).set(path, children));
    setLoading((s) => {
      const next = new Set(s);
      next.delete(path);
      return next;
    });
  }, []);

  const toggleTreeNode = useCallback(
    (path: string) => {
      const opening = !expandedRef.current.has(path);
      setExpanded((s) => {
        const next = new Set(s);
        if (opening) next.add(path);
        else next.delete(path);
        return next;
      });
      if (opening && path !== root && !cacheRef.current.has(path) && !loadingRef.current.has(path)) {
        void loadTreeChildren(path);
      }
    },
    [root, loadTreeChildren],
  );

  const childrenOf = useCallback(
    (path: string): FsEntry[] | undefined => (path === root ? rootChildren : cache.get(path)),
    [root, rootChildren, cache],
  );

  return { expanded, loading, childrenOf, toggleTreeNode };
}
