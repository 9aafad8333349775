// The operations every place the map can live offers. Each may throw; the workspace functions
// decide what a failure means for their callers.
import type { WorkspaceMap } from "./keys";

/** A read: the key is missing (absent, or null where the back end says so) or holds a value. */
export type Lookup = { found: false } | { found: true; value: unknown };

export const MISSING: Lookup = { found: false };

export interface Backend {
  read(key: string): Promise<Lookup>;
  write(key: string, value: unknown): Promise<void>;
  /** Every entry, or a rejection when not everything could be read. */
  readAll(): Promise<WorkspaceMap>;
  /** Replaces every entry except the secrets; on failure leaves the map as it was and rejects. */
  replaceAll(map: WorkspaceMap): Promise<void>;
}
