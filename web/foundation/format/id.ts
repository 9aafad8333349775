// Record ids: prefix, "_", creation time in base 36, then up to 6 random base-36 characters.
// Unique in practice, and they sort roughly by creation time within one prefix.
export function makeId(prefix = "id"): string {
  return `${prefix}_${Date.now().toString(36)}${Math.random().toString(36).slice(2, 8)}`;
}
