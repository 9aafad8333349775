export { makeId } from "./id";
export { estimateTokens, formatTokens, SYSTEM_PROMPT_TOKENS, type TokenEstimateInput } from "./tokens";
export { formatBytes } from "./bytes";
