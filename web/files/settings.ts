// The view's stored preferences, read once on opening. A stored value of the wrong shape is
// ignored and the default kept.
import { getSetting } from "../foundation/storage";

export const SETTING = {
  root: "files.root",
  sharedRoot: "storage.root",
  treeWidth: "files.treeW",
  aiWidth: "files.aiW",
  view: "files.view",
  sort: "files.sort",
  hidden: "files.hidden",
  showHidden: "files.hidden.show",
  threads: "files.threads",
  draft: "files.ai.draft",
} as const;

export type ViewMode = "list" | "grid";

/** The stored root, falling back to the root shared with Settings; "" when neither is set. */
export async function readRoot(): Promise<string> {
  const own = await getSetting<unknown>(SETTING.root, "");
  if (typeof own === "string" && own) return own;
  const shared = await getSetting<unknown>(SETTING.sharedRoot, "");
  return typeof shared === "string" ? shared : "";
}

/** The setting when `accept` takes it, else undefined (the caller keeps its default). */
export async function readChecked<T>(key: string, accept: (value: unknown) => value is T): Promise<T | undefined> {
  const value = await getSetting<unknown>(key, undefined);
  return accept(value) ? value : undefined;
}

export const isViewMode = (v: unknown): v is ViewMode => v === "list" || v === "grid";
export const isSortIndex = (v: unknown): v is number => v === 0 || v === 1 || v === 2 || v === 3;
export const isBoolean = (v: unknown): v is boolean => typeof v === "boolean";
export const isPathList = (v: unknown): v is string[] => Array.isArray(v);
export const isText = (v: unknown): v is string => typeof v === "string";
