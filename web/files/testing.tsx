// Test support: the view on a desktop whose host answers from an in-memory disk, inside the real
// language and token providers. Modules are loaded after the stand-in bridge is installed, as the
// bridge is looked up once when the page's scripts load.
import { act, render } from "@testing-library/react";
import { vi } from "vitest";
import type { FsEntry } from "../foundation/host";
import { installFakeHost, type FakeHost, type Handler } from "../foundation/host/fakeHost";
import { fakeEncryption, fakeStore, type FakeStore } from "../foundation/storage/fakeBackends";

export const HOME = "/home/ada";

interface Node {
  dir: boolean;
  size: number;
  modified: number;
  text?: string;
}

const parentOf = (p: string) => p.slice(0, p.lastIndexOf("/")) || "/";
const nameOf = (p: string) => p.slice(p.lastIndexOf("/") + 1);
const extOf = (name: string) => (name.lastIndexOf(".") > 0 ? name.slice(name.lastIndexOf(".") + 1).toLowerCase() : "");

/** A small file system: paths to nodes; every parent folder is made on the way. */
export class FakeDisk {
  nodes = new Map<string, Node>();
  trashed: string[] = [];
  unreadable = new Set<string>();

  constructor(files: Record<string, string | number | null> = {}) {
    for (const [path, content] of Object.entries(files)) {
      if (content === null) this.mkdir(path);
      else this.put(path, content);
    }
  }

  mkdir(path: string) {
    for (let p = path; p !== "/" && !this.nodes.has(p); p = parentOf(p)) this.nodes.set(p, { dir: true, size: 0, modified: 1_700_000_000 });
  }

  /** A text file, or a file of that many bytes. */
  put(path: string, content: string | number, modified = 1_700_000_000) {
    this.mkdir(parentOf(path));
    const text = typeof content === "string" ? content : undefined;
    const size = typeof content === "number" ? content : new TextEncoder().encode(content).length;
    this.nodes.set(path, { dir: false, size, modified, text });
  }

  entry(path: string): FsEntry {
    const node = this.nodes.get(path)!;
    const name = nameOf(path);
    return { name, path, is_dir: node.dir, size: node.dir ? 0 : node.size, modified: node.modified, ext: node.dir ? "" : extOf(name) };
  }

  list(folder: string): FsEntry[] {
    if (!this.nodes.get(folder)?.dir && folder !== "/") throw `Couldn't read the folder: No such file or directory (os error 2)`;
    return [...this.nodes.keys()].filter((p) => parentOf(p) === folder && !nameOf(p).startsWith(".")).map((p) => this.entry(p));
  }

  private relocate(from: string, to: string, keep: boolean) {
    if (this.nodes.has(to)) throw "The destination already has an item with that name.";
    for (const [p, node] of [...this.nodes]) {
      if (p !== from && !p.startsWith(`${from}/`)) continue;
      this.nodes.set(to + p.slice(from.length), node);
      if (!keep) this.nodes.delete(p);
    }
  }

  handlers(): Record<string, Handler> {
    return {
      home_dir: () => HOME,
      list_dir: ({ path }) => this.list(path as string),
      read_text_file: ({ path, maxBytes }) => {
        const node = this.nodes.get(path as string);
        if (!node || this.unreadable.has(path as string)) throw "Couldn't read the file: Permission denied (os error 13)";
        const bytes = new TextEncoder().encode(node.text ?? "");
        return new TextDecoder().decode(bytes.slice(0, (maxBytes as number | undefined) ?? bytes.length));
      },
      create_dir: ({ path, name }) => {
        const target = `${path as string}/${name as string}`;
        if (this.nodes.has(target)) throw "An item with that name already exists.";
        this.mkdir(target);
        return target;
      },
      rename_path: ({ from, toName }) => {
        const to = `${parentOf(from as string)}/${toName as string}`;
        if ([...this.nodes.keys()].some((p) => p.toLowerCase() === to.toLowerCase())) throw "An item with that name already exists.";
        this.relocate(from as string, to, false);
        return to;
      },
      move_path: ({ from, toDir }) => {
        const to = `${toDir as string}/${nameOf(from as string)}`;
        this.relocate(from as string, to, false);
        return to;
      },
      copy_path: ({ from, toDir }) => {
        if (this.nodes.get(from as string)?.dir) throw "Copying whole folders isn't supported yet.";
        const to = `${toDir as string}/${nameOf(from as string)}`;
        this.relocate(from as string, to, true);
        return to;
      },
      trash_paths: ({ paths }) => {
        for (const p of paths as string[]) {
          for (const key of [...this.nodes.keys()]) if (key === p || key.startsWith(`${p}/`)) this.nodes.delete(key);
          this.trashed.push(p);
        }
        return null;
      },
      "plugin:dialog|open": () => null,
      "plugin:opener|open_path": () => null,
      "plugin:opener|reveal_item_in_dir": () => null,
    };
  }
}

export interface Desk {
  host: FakeHost;
  store: FakeStore;
  disk: FakeDisk;
  /** A stored setting, as the store plug-in holds it. */
  setting<T = unknown>(name: string): T | undefined;
}

/** Installs the stand-in host with `settings` stored and renders the view. */
export async function renderFilesView(disk: FakeDisk, settings: Record<string, unknown> = {}, extra: Record<string, Handler> = {}): Promise<Desk> {
  const entries: Record<string, unknown> = { "setting.token.autoDaily": false };
  for (const [k, v] of Object.entries(settings)) entries[`setting.${k}`] = v;
  const store = fakeStore(entries);
  const host = installFakeHost({ ...fakeEncryption(null).handlers, ...store.handlers, ...disk.handlers(), ...extra });
  vi.resetModules();
  const { I18nProvider } = await import("../foundation/i18n");
  const { TokenProvider } = await import("../foundation/tokens");
  const { FilesView } = await import("./FilesView");
  render(
    <I18nProvider>
      <TokenProvider>
        <FilesView />
      </TokenProvider>
    </I18nProvider>,
  );
  await settle();
  return { host, store, disk, setting: <T,>(name: string) => store.memory.get(`setting.${name}`) as T | undefined };
}

/** Lets pending host answers and effects run. */
export async function settle(ms = 0) {
  await act(() => new Promise((resolve) => setTimeout(resolve, ms)));
  await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
}
