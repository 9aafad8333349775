// One call of the broker's HTTP interface.
import { httpFetch, type HttpResponse } from "../host";

export interface BrokerCall {
  method: "GET" | "POST" | "PATCH";
  /** Session token for the authorization header. */
  token?: string;
  /** Sent as JSON. */
  body?: unknown;
  signal?: AbortSignal;
}

/** `url` is BROKER_API_BASE followed by the call's path. */
export function brokerFetch(url: string, call: BrokerCall): Promise<HttpResponse> {
  const headers: Record<string, string> = {};
  if (call.body !== undefined) headers["content-type"] = "application/json";
  if (call.token !== undefined) headers.authorization = `Bearer ${call.token}`;
  return httpFetch(url, {
    method: call.method,
    headers,
    body: call.body === undefined ? undefined : JSON.stringify(call.body),
    signal: call.signal,
  });
}
