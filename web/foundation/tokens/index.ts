export { TokenProvider, useTokens, type DailyReward, type TokenContextValue } from "./TokenProvider";
