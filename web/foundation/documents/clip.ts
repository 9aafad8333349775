/** The most text one file contributes as AI context, in UTF-16 code units. */
export const EXCERPT_LIMIT = 16000;

export function clip(raw: string): { text: string; truncated: boolean } {
  const text = raw.trim();
  if (text.length <= EXCERPT_LIMIT) return { text, truncated: false };
  return { text: text.slice(0, EXCERPT_LIMIT), truncated: true };
}
