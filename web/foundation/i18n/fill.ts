/**
 * Replaces the first "{name}" of each given name with its value, as plain text: no escaping,
 * and "$&" or "{m}" inside a value is never interpreted. Positions are found in the original
 * text, so a value that itself holds a placeholder stays as it is.
 */
export function fillPlaceholders(text: string, values: Readonly<Record<string, string | number>>): string {
  const hits = Object.entries(values)
    .map(([name, value]) => ({ at: text.indexOf(`{${name}}`), length: name.length + 2, value: String(value) }))
    .filter((hit) => hit.at >= 0)
    .sort((a, b) => a.at - b.at);
  let out = "";
  let from = 0;
  for (const hit of hits) {
    out += text.slice(from, hit.at) + hit.value;
    from = hit.at + hit.length;
  }
  return out + text.slice(from);
}
