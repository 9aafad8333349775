export const SYSTEM_PROMPT_TOKENS = 90;

export interface TokenEstimateInput {
  historyChars?: number;
  inputChars?: number;
  contextChars?: number;
  noSystem?: boolean;
  /** Accepted for the callers' symmetry; the answer is counted as 0 tokens either way. */
  noOutput?: boolean;
}

const charsToTokens = (chars: number) => Math.ceil(Math.max(0, chars) / 4);

/** The tokens an AI request is expected to cost, shown before sending. */
export function estimateTokens({
  historyChars = 0,
  inputChars = 0,
  contextChars = 0,
  noSystem,
}: TokenEstimateInput): number {
  return (
    (noSystem ? 0 : SYSTEM_PROMPT_TOKENS) +
    charsToTokens(historyChars) +
    charsToTokens(inputChars) +
    charsToTokens(contextChars)
  );
}

export function formatTokens(n: number): string {
  if (n >= 10000) return `${Math.round(n / 1000)}k`;
  return n.toLocaleString("en-US");
}
