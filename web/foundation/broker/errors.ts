// The errors that every AI caller tells apart.

export type TovrelErrorCode =
  | "AUTH_REQUIRED"
  | "INSUFFICIENT_BALANCE"
  | "NODE_UNAVAILABLE"
  | "NODE_TIMEOUT"
  | "BROKER_UNREACHABLE";

export const BROKER_UNREACHABLE_MESSAGE = "Can't reach the AI service — check your connection, then try again.";

export class TovrelError extends Error {
  readonly code: TovrelErrorCode;

  constructor(code: TovrelErrorCode, message: string) {
    super(message);
    this.name = "TovrelError";
    this.code = code;
  }
}

/** The error of an inference answer's status, for the statuses that have one. */
export function statusError(status: number): TovrelError | null {
  switch (status) {
    case 402:
      return new TovrelError("INSUFFICIENT_BALANCE", "Out of tokens — buy tokens or claim your daily grant.");
    case 502:
      return new TovrelError("NODE_UNAVAILABLE", "The AI node is unavailable right now — please retry.");
    case 504:
      return new TovrelError("NODE_TIMEOUT", "The AI node is warming up — please retry in a moment.");
    default:
      return null;
  }
}

export function isAbortError(err: unknown): boolean {
  return (err as { name?: unknown } | null)?.name === "AbortError";
}
