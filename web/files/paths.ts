// Names and breadcrumb trails of paths, as the host's paths are written.
import { parentPath } from "../foundation/host";

export interface Breadcrumb {
  name: string;
  path: string;
}

const MAX_CRUMBS = 64;

export function baseName(path: string): string {
  const sep = path.includes("\\") ? "\\" : "/";
  let end = path.length;
  while (end > 0 && path[end - 1] === sep) end--;
  const stripped = path.slice(0, end);
  const last = stripped.lastIndexOf(sep);
  const name = last >= 0 ? stripped.slice(last + 1) : stripped.trim();
  return name || (path.includes(sep) ? sep : name);
}

/** The trail from the top of the file system down to `path`, at most its 64 lowest levels. */
export function breadcrumbsOf(path: string): Breadcrumb[] {
  if (!path) return [];
  const crumbs: Breadcrumb[] = [];
  let p = path;
  for (let step = 0; step < MAX_CRUMBS; step++) {
    crumbs.push({ name: baseName(p), path: p });
    const up = parentPath(p);
    if (up === p) break;
    p = up;
  }
  return crumbs.reverse();
}

/** day/month/year, hour:minute in local time; "—" when the time is missing. */
export function formatFileTime(seconds: number): string {
  const date = new Date(seconds * 1000);
  if (!seconds || Number.isNaN(date.getTime())) return "—";
  const two = (n: number) => String(n).padStart(2, "0");
  return `${two(date.getDate())}/${two(date.getMonth() + 1)}/${date.getFullYear()}, ${two(date.getHours())}:${two(date.getMinutes())}`;
}
