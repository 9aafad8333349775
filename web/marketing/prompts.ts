// The questions sent to the AI for version A and for the variants, and their token estimates.
// Marketing sends no system text of its own: the broker client adds its default one.
import { estimateTokens } from "../foundation/format";
import type { PostRequest } from "./model";

export type VariantTag = "B" | "C";

const q = (value: string) => `"${value}"`;

/** The lines both questions share: the choices after the content type, then the trimmed brief. */
const requestLines = (r: PostRequest) => [
  `Platform: ${r.platform}.`,
  `Length: ${r.length}.`,
  `Tone: ${r.tone}.`,
  `Language: ${r.lang}.`,
  "",
  "User description / brief:",
  r.brief.trim(),
  "",
];

export function buildPostPrompt(r: PostRequest): string {
  return [
    `Write marketing content of type ${q(r.tpl)}.`,
    ...requestLines(r),
    `Requirement: return complete, ready-to-publish content that matches the selected platform and tone; add hashtags or a CTA where appropriate. Return only the post content, with no explanation. Write the content in ${r.lang}.`,
  ].join("\n");
}

export function buildVariantPrompt(r: PostRequest, tag: VariantTag): string {
  return [
    `Write AN ALTERNATIVE VERSION (variant ${tag}) for the SAME marketing request below.`,
    "Use a COMPLETELY DIFFERENT angle / hook / opening from version A already in the context — do not repeat the ideas, wording, or structure of version A. Try a different emphasis or a fresh angle to make an A/B comparison.",
    "",
    `Content type: ${q(r.tpl)}.`,
    ...requestLines(r),
    `Requirement: return only the complete, ready-to-publish post content, with no explanation and no ${q(`Variant ${tag}`)} label. Add hashtags or a CTA where appropriate. Write the content in ${r.lang}.`,
  ].join("\n");
}

/** The context of a variant request: version A, which the variant must not repeat. */
export function variantContext(contentA: string): string {
  return `Existing version A (WRITE SOMETHING DIFFERENT, do not repeat):\n${contentA}`;
}

export function estimatePostTokens(r: PostRequest): number {
  const b = r.brief.trim().length;
  return estimateTokens({ inputChars: b, contextChars: Math.max(0, buildPostPrompt(r).length - b) });
}

export function estimateVariantTokens(r: PostRequest, tag: VariantTag, contentA: string): number {
  const b = r.brief.trim().length;
  // The broker client sends the context as "Context:", a line break and the context.
  const context = `Context:\n${variantContext(contentA)}`.length;
  return estimateTokens({ inputChars: b, contextChars: Math.max(0, buildVariantPrompt(r, tag).length - b) + context });
}
