// Test support: a stand-in for the desktop shell's script bridge. Each command is answered by a
// handler; a handler rejects as the host does, by throwing a plain text. Never imported by the app.
import type { KorvaneBridge } from "./bridge";

export type Handler = (args: Record<string, unknown>) => unknown;

export interface FakeHost {
  bridge: KorvaneBridge;
  /** Every call in order. */
  calls: { command: string; args: Record<string, unknown> }[];
  /** The arguments of each call of one command. */
  argsOf(command: string): Record<string, unknown>[];
  /** Adds or replaces handlers. */
  handle(handlers: Record<string, Handler>): void;
}

/** Installs the bridge on window; import the modules under test after this (IS_DESKTOP is fixed at load). */
export function installFakeHost(handlers: Record<string, Handler> = {}): FakeHost {
  const table: Record<string, Handler> = { ...handlers };
  const calls: FakeHost["calls"] = [];
  const bridge: KorvaneBridge = {
    async invoke(command, args = {}) {
      calls.push({ command, args });
      const handler = table[command];
      if (!handler) throw `Command ${command} not found`;
      return handler(args);
    },
    assetUrl: (path) => `asset://localhost/${encodeURIComponent(path)}`,
  };
  window.__KORVANE__ = bridge;
  return {
    bridge,
    calls,
    argsOf: (command) => calls.filter((c) => c.command === command).map((c) => c.args),
    handle: (more) => Object.assign(table, more),
  };
}

export function removeFakeHost(): void {
  delete window.__KORVANE__;
}

/**
 * The HTTP plug-in's five commands, carried out with the test process's own fetch, as the host
 * does for the page: a cancelled request or body read rejects with "Request cancelled".
 */
export function httpPluginHandlers(): Record<string, Handler> {
  let nextRid = 1;
  const requests = new Map<number, { controller: AbortController; run: () => Promise<Response> }>();
  const bodies = new Map<number, { controller: AbortController; response: Response }>();
  const cancelled = (controller: AbortController) => (err: unknown) => {
    throw controller.signal.aborted ? "Request cancelled" : String(err);
  };
  return {
    "plugin:http|fetch": ({ clientConfig }) => {
      const { method, url, headers, data } = clientConfig as {
        method: string; url: string; headers: [string, string][]; data: string | null;
      };
      const rid = nextRid++;
      const controller = new AbortController();
      const run = () => fetch(url, { method, headers, body: data ?? undefined, signal: controller.signal });
      requests.set(rid, { controller, run });
      return rid;
    },
    "plugin:http|fetch_send": async ({ rid }) => {
      const request = requests.get(rid as number)!;
      const response = await request.run().catch(cancelled(request.controller));
      const bodyRid = nextRid++;
      bodies.set(bodyRid, { controller: request.controller, response });
      return { status: response.status, statusText: response.statusText, url: response.url, headers: [...response.headers], rid: bodyRid };
    },
    "plugin:http|fetch_read_body": ({ rid }) => {
      const body = bodies.get(rid as number)!;
      return body.response.text().catch(cancelled(body.controller));
    },
    "plugin:http|fetch_cancel": ({ rid }) => {
      requests.get(rid as number)?.controller.abort();
      return null;
    },
    "plugin:http|fetch_cancel_body": ({ rid }) => {
      bodies.get(rid as number)?.controller.abort();
      return null;
    },
  };
}
