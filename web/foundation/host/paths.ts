// Path helpers that need no host, and the asset URL of a local file.
import { bridge } from "./bridge";

/** Extensions that the quick look shows as images. */
export const PREVIEW_IMAGE_EXTS: ReadonlySet<string> = new Set([
  "png", "jpg", "jpeg", "gif", "webp", "bmp", "svg", "avif", "ico",
]);

export function isPreviewImage(ext: string): boolean {
  return PREVIEW_IMAGE_EXTS.has(ext.toLowerCase());
}

/**
 * The URL under which the web view can fetch the local file. "" means there is none (always in
 * the browser mode, or when the bridge cannot convert the path): callers must treat "" as a
 * failure to read the file, never fetch it.
 */
export function fileUrl(path: string): string {
  const b = bridge();
  if (!b || typeof b.assetUrl !== "function") return "";
  try {
    return b.assetUrl(path);
  } catch {
    return "";
  }
}

/** The parent folder of a path; the separator is "\" when the path holds one, else "/". */
export function parentPath(path: string): string {
  const sep = path.includes("\\") ? "\\" : "/";
  let end = path.length;
  while (end > 0 && path[end - 1] === sep) end--;
  const stripped = path.slice(0, end);
  const last = stripped.lastIndexOf(sep);
  if (last <= 0) return sep === "/" ? "/" : stripped;
  return stripped.slice(0, last);
}
