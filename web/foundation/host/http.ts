// HTTP for the broker client. On the desktop the shell's HTTP plug-in performs the request in the
// host process (the page's own fetch would be held to the web view's origin rules); in the
// browser mode the browser's fetch does. Both transports reject a request stopped through the
// caller's signal with a DOMException named "AbortError", before or after the answer has begun.
import { invoke, isDesktop } from "./bridge";

export interface HttpInit {
  method?: string;
  headers?: Record<string, string>;
  body?: string;
  signal?: AbortSignal;
}

/** The part of a fetch Response that callers use. Any HTTP status resolves; callers read `ok`. */
export interface HttpResponse {
  status: number;
  ok: boolean;
  text(): Promise<string>;
  json(): Promise<unknown>;
}

interface SentResponse {
  status: number;
  statusText: string;
  url: string;
  headers: [string, string][];
  rid: number;
}

function abortError(): DOMException {
  return new DOMException("The request was aborted.", "AbortError");
}

/**
 * Runs one plug-in step that can be stopped: when the signal fires first, `cancel` tells the
 * plug-in to drop the request and the step rejects with an abort error at once.
 */
function abortable<T>(step: Promise<T>, signal: AbortSignal | undefined, cancel: () => void): Promise<T> {
  if (!signal) return step;
  if (signal.aborted) {
    cancel();
    return Promise.reject(abortError());
  }
  return new Promise<T>((resolve, reject) => {
    const onAbort = () => {
      cancel();
      reject(abortError());
    };
    signal.addEventListener("abort", onAbort, { once: true });
    step.then(
      (value) => {
        signal.removeEventListener("abort", onAbort);
        resolve(value);
      },
      (err) => {
        signal.removeEventListener("abort", onAbort);
        reject(err);
      },
    );
  });
}

async function pluginFetch(url: string, init: HttpInit): Promise<HttpResponse> {
  const { signal } = init;
  if (signal?.aborted) throw abortError();
  const clientConfig = {
    method: init.method ?? "GET",
    url,
    headers: Object.entries(init.headers ?? {}),
    data: init.body ?? null,
  };
  const rid = await invoke<number>("plugin:http|fetch", { clientConfig });
  const cancel = (command: string, id: number) => () => {
    invoke(command, { rid: id }).catch(() => {});
  };
  const sent = await abortable(
    invoke<SentResponse>("plugin:http|fetch_send", { rid }),
    signal,
    cancel("plugin:http|fetch_cancel", rid),
  );
  let body: Promise<string> | undefined;
  const text = () =>
    (body ??= abortable(
      invoke<string>("plugin:http|fetch_read_body", { rid: sent.rid }),
      signal,
      cancel("plugin:http|fetch_cancel_body", sent.rid),
    ));
  return {
    status: sent.status,
    ok: sent.status >= 200 && sent.status < 300,
    text,
    json: async () => JSON.parse(await text()),
  };
}

export function httpFetch(url: string, init: HttpInit = {}): Promise<HttpResponse> {
  if (isDesktop()) return pluginFetch(url, init);
  return fetch(url, { method: init.method, headers: init.headers, body: init.body, signal: init.signal });
}
