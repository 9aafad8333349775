// Test support: in-memory stand-ins for the host's encryption commands and the store plug-in,
// answering as the host does (rejections are plain texts). Never imported by the app.
import type { Handler } from "../host/fakeHost";

export interface FakeEncryption {
  /** The data file's map as JSON text; null when there is no encrypted file. */
  file: string | null;
  /** Whether this machine holds the key. */
  hasKey: boolean;
  /** Commands that fail with the given text. */
  failing: Partial<Record<"enc_status" | "enc_load" | "enc_save", string>>;
  /** The plaintextJson of every enc_save, in order. */
  saves: string[];
  handlers: Record<string, Handler>;
}

export function fakeEncryption(map: Record<string, unknown> | null, hasKey = true): FakeEncryption {
  const fake: FakeEncryption = {
    file: map === null ? null : JSON.stringify(map),
    hasKey,
    failing: {},
    saves: [],
    handlers: {},
  };
  const guard = (command: keyof FakeEncryption["failing"]) => {
    const text = fake.failing[command];
    if (text !== undefined) throw text;
  };
  fake.handlers = {
    enc_status: () => {
      guard("enc_status");
      return { encrypted: fake.file !== null, unlocked: fake.hasKey };
    },
    enc_load: () => {
      guard("enc_load");
      if (fake.file === null) throw "no encrypted data file";
      return fake.file;
    },
    enc_save: ({ plaintextJson }) => {
      fake.saves.push(plaintextJson as string);
      guard("enc_save");
      fake.file = plaintextJson as string;
      return null;
    },
  };
  return fake;
}

export interface FakeStore {
  /** The plug-in's entries in memory. */
  memory: Map<string, unknown>;
  /** The file's entries as last saved. */
  disk: Map<string, unknown>;
  /** Store commands (without "plugin:store|") that fail, with their text. */
  failing: Record<string, string>;
  /** Keys whose set fails. */
  failingKeys: Set<string>;
  handlers: Record<string, Handler>;
}

export function fakeStore(entries: Record<string, unknown> = {}): FakeStore {
  const fake: FakeStore = {
    memory: new Map(Object.entries(entries)),
    disk: new Map(Object.entries(entries)),
    failing: {},
    failingKeys: new Set(),
    handlers: {},
  };
  const commands: Record<string, Handler> = {
    load: ({ path }) => {
      if (path !== "korvane-data.json") throw `unexpected store ${String(path)}`;
      return 7;
    },
    get: ({ key }) => [fake.memory.get(key as string) ?? null, fake.memory.has(key as string)],
    set: ({ key, value }) => {
      if (fake.failingKeys.has(key as string)) throw "store set failed";
      fake.memory.set(key as string, value);
      return null;
    },
    delete: ({ key }) => fake.memory.delete(key as string),
    clear: () => {
      fake.memory.clear();
      return null;
    },
    entries: () => [...fake.memory],
    save: () => {
      fake.disk = new Map(fake.memory);
      return null;
    },
  };
  for (const [name, run] of Object.entries(commands)) {
    fake.handlers[`plugin:store|${name}`] = (args) => {
      if (name !== "load" && args.rid !== 7) throw "unknown resource id";
      if (fake.failing[name] !== undefined) throw fake.failing[name];
      return run(args);
    };
  }
  return fake;
}
