// A local estimate of how well a post will engage, from its text alone; for comparison only.

const HASHTAG = /#[A-Za-z0-9_\u00C0-\u1EF9]+/g;
const CTA = /\b(?:shop|buy|order|visit|come|try|call|book|sign up|get|grab|discover|save|don't miss|limited|today|now)\b/i;

/** The number of pieces of the text split at runs of white space. */
export function wordCount(text: string): number {
  const t = text.trim();
  return t ? t.split(/\s+/).length : 0;
}

const count = (text: string, pattern: RegExp) => text.match(pattern)?.length ?? 0;

/** 0 for an empty text, else between 2.0 and 8.9, with one decimal. */
export function engagementScore(text: string): number {
  const t = text.trim();
  if (!t) return 0;
  const words = wordCount(t);
  const hashtags = count(t, HASHTAG);
  const questions = count(t, /\?/g);
  const exclamations = count(t, /!/g);
  const cta = CTA.test(t) ? 1 : 0;
  const p =
    Math.max(0, 1 - Math.abs(words - 60) / 120) * 45 +
    Math.min(hashtags, 6) * 3 +
    Math.min(questions, 2) * 4 +
    Math.min(exclamations, 3) * 3 +
    cta * 12;
  const score = 2 + (Math.min(p, 100) / 100) * 7.5;
  return Math.round(score * 10) / 10;
}
