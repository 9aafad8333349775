import { fileUrl, invoke, isDesktop } from "../host";

/** At most this many bytes of a text file are transferred from the host. */
export const TEXT_READ_LIMIT = 20000;

/**
 * A text file's content, rejecting when the host cannot read it. (`readTextFile` answers a
 * failure with a sentence meant for previews, which as AI context would pass for the file's text.)
 * The browser mode has no host and answers an empty text.
 */
export async function readHostText(path: string): Promise<string> {
  if (!isDesktop()) return "";
  return invoke<string>("read_text_file", { path, maxBytes: TEXT_READ_LIMIT });
}

/** A file's bytes through the asset scheme. */
export async function readFileBytes(path: string): Promise<Uint8Array> {
  const url = fileUrl(path);
  // No asset URL (always so in the browser mode): fetching "" would fetch the app's own page.
  if (!url) throw new Error("no asset URL for the file");
  const response = await fetch(url);
  if (!response.ok) throw new Error(`read ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}
