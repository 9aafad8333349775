// One AI request of a view as one inference call; the whole answer arrives in one response.
import { getSetting } from "../storage";
import { DEFAULT_SYSTEM_PROMPT, INFERENCE_URL } from "./config";
import { BROKER_UNREACHABLE_MESSAGE, isAbortError, statusError, TovrelError } from "./errors";
import { brokerFetch } from "./request";
import { getSessionToken, signOut } from "./session";

export interface AiMessage {
  role: "system" | "user" | "assistant";
  content: string;
}

export interface AiRequest {
  question: string;
  /** Material the answer should rest on. */
  context?: string;
  /** Replaces the default system prompt (an empty text counts). */
  system?: string;
  /** Oldest first. */
  history?: AiMessage[];
  model?: string;
  /** Send no answer language. */
  noLangRule?: boolean;
}

export interface AiResult {
  answer: string;
  tokensSpent: number;
  model: string;
  balance?: number;
  routerReason?: string;
}

export interface ModelInfo {
  model: string;
  kind: "cloud";
}

export function getModelInfo(): ModelInfo {
  return { model: "", kind: "cloud" };
}

interface InferenceResponse {
  message?: { content?: unknown };
  usage?: { total_tokens?: unknown };
  balance?: unknown;
  model?: unknown;
  router_reason?: unknown;
}

export function buildMessages(request: AiRequest): AiMessage[] {
  const messages: AiMessage[] = [{ role: "system", content: request.system ?? DEFAULT_SYSTEM_PROMPT }];
  for (const item of request.history ?? []) {
    if (item.content.trim()) messages.push({ role: item.role, content: item.content });
  }
  if (request.context) messages.push({ role: "user", content: `Context:\n${request.context}` });
  messages.push({ role: "user", content: request.question });
  return messages;
}

async function answerLanguage(): Promise<"en" | "vi"> {
  return (await getSetting<unknown>("lang", "en")) === "vi" ? "vi" : "en";
}

function emitBalance(balance: number): void {
  try {
    window.dispatchEvent(new CustomEvent("korvane:balance", { detail: { balance } }));
  } catch {
    // Nothing listens outside a window.
  }
}

async function rejectStatus(status: number, readText: () => Promise<string>): Promise<never> {
  if (status === 401) {
    // A failed sign-out changes nothing for this caller: the sign-in that follows replaces the token.
    await signOut().catch(() => {});
    throw new TovrelError("AUTH_REQUIRED", "Your session expired — sign in again.");
  }
  const known = statusError(status);
  if (known) throw known;
  const text = await readText().catch(() => "");
  throw new Error(`Broker error ${status}${text ? ` — ${text.slice(0, 200)}` : ""}`);
}

/**
 * Sends one AI request. Calls onChunk once with the whole answer (when not empty) before
 * answering. Rejects with a TovrelError, a "Broker error …" Error, or an abort error.
 */
export async function askAi(
  request: AiRequest,
  onChunk?: (text: string) => void,
  signal?: AbortSignal,
): Promise<AiResult> {
  const token = await getSessionToken();
  if (!token) throw new TovrelError("AUTH_REQUIRED", "Sign in to use AI.");

  const body: { messages: AiMessage[]; language?: string; model?: string } = { messages: buildMessages(request) };
  if (!request.noLangRule) body.language = await answerLanguage();
  if (request.model) body.model = request.model;

  let res;
  try {
    res = await brokerFetch(INFERENCE_URL, { method: "POST", token, body, signal });
  } catch (err) {
    if (isAbortError(err)) throw err;
    throw new TovrelError("BROKER_UNREACHABLE", BROKER_UNREACHABLE_MESSAGE);
  }
  if (!res.ok) return rejectStatus(res.status, () => res.text());

  const data = ((await res.json()) ?? {}) as InferenceResponse;
  const answer = typeof data.message?.content === "string" ? data.message.content : "";
  const result: AiResult = {
    answer,
    tokensSpent: typeof data.usage?.total_tokens === "number" ? data.usage.total_tokens : 0,
    model: typeof data.model === "string" && data.model ? data.model : (request.model ?? ""),
  };
  if (typeof data.balance === "number") {
    result.balance = data.balance;
    emitBalance(data.balance);
  }
  if (typeof data.router_reason === "string") result.routerReason = data.router_reason;
  if (answer) onChunk?.(answer);
  return result;
}
