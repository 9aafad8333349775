// The data-protection screens on the desktop: a stand-in shell answers the store plug-in, the
// encryption and backup commands, the dialogs and the text-file commands, as the host does.
import { act, configure, fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeHost, removeFakeHost, type FakeHost, type Handler } from "../foundation/host/fakeHost";
import { fakeEncryption, fakeStore, type FakeEncryption, type FakeStore } from "../foundation/storage/fakeBackends";

// A loaded machine can take a while to render a whole page.
configure({ asyncUtilTimeout: 5000 });
vi.setConfig({ testTimeout: 20000 });

const CODE = "ABCD-EFGH-JKLM-NPQR-STUV-WXYZ";
const SAVE_PATH = "/home/me/chosen-file";

interface Desktop {
  host: FakeHost;
  enc: FakeEncryption;
  store: FakeStore;
  reload: ReturnType<typeof vi.fn>;
  /** Files written through write_text_file, by path. */
  written: Map<string, string>;
  ui: typeof import("./sections/EncryptionCard") &
    typeof import("./sections/BackupRestoreCard") &
    typeof import("./sections/ResetCard") &
    typeof import("./testing");
}

/** A fake password backup: the magic's Base64 text, then the password and map in Base64. */
const sealed = (password: string, json: string) => `S1ZOQkFL${btoa(encodeURIComponent(JSON.stringify([password, json])))}`;

async function openDesktop(opts: { storeMap?: Record<string, unknown>; encMap?: Record<string, unknown> | null; hasKey?: boolean; more?: Record<string, Handler> }) {
  const enc = fakeEncryption(opts.encMap ?? null, opts.hasKey ?? true);
  const store = fakeStore(opts.storeMap ?? {});
  const written = new Map<string, string>();
  const host = installFakeHost({
    ...enc.handlers,
    ...store.handlers,
    enc_enable: ({ plaintextJson }) => {
      if (enc.file !== null) throw "encryption is already on";
      enc.file = plaintextJson as string;
      store.disk.clear();
      return CODE;
    },
    enc_unlock_recovery: ({ recoveryCode }) => {
      if (recoveryCode !== CODE) throw "that recovery code does not match this file";
      enc.hasKey = true;
      return enc.file;
    },
    backup_encrypt: ({ plaintextJson, password }) => sealed(password as string, plaintextJson as string),
    backup_decrypt: ({ blobB64, password }) => {
      const [pw, json] = JSON.parse(decodeURIComponent(atob((blobB64 as string).slice(8))));
      if (pw !== password) throw "wrong password or damaged backup";
      return json;
    },
    "plugin:dialog|save": () => SAVE_PATH,
    write_text_file: ({ path, content }) => {
      written.set(path as string, content as string);
      return null;
    },
    "plugin:path|resolve_directory": () => "/home/me/.config/app/",
    list_dir: () => [],
    ...opts.more,
  });
  vi.resetModules(); // the desktop mode is fixed when the bridge module loads
  const reload = vi.fn();
  vi.doMock("./pageReload", () => ({ reloadPage: reload }));
  const ui = {
    ...(await import("./sections/EncryptionCard")),
    ...(await import("./sections/BackupRestoreCard")),
    ...(await import("./sections/ResetCard")),
    ...(await import("./testing")),
  };
  return { host, enc, store, reload, written, ui } satisfies Desktop;
}

const render = (d: Desktop, node: ReactNode) => d.ui.renderSettings(node);
const activity = (map: Record<string, unknown>) => (map["settings.cache.log"] as { label: string }[] | undefined ?? []).map((e) => e.label);

afterEach(async () => {
  // A save still scheduled by this test's page must not reach the next test's stand-in shell.
  await new Promise((resolve) => setTimeout(resolve, 350));
  await (await import("../foundation/storage")).flushEncryptedSave().catch(() => {});
  removeFakeHost();
  vi.doUnmock("./pageReload");
  vi.useRealTimers();
});

describe("turning encryption on", () => {
  it("encrypts the map, shows the code once, and the store then writes only the encrypted file", async () => {
    const d = await openDesktop({ storeMap: { "setting.theme": "light", "crm.contacts": [{ id: "c1" }], "setting.auth.jwt": "tok" } });
    render(d, <d.ui.EncryptionCard />);
    await screen.findByText("Off");
    await userEvent.click(screen.getByRole("button", { name: "Turn on encryption" }));
    const confirm = screen.getByRole("dialog", { name: "Turn on encryption?" });
    expect(confirm).toHaveTextContent("What this protects you from");
    await userEvent.click(within(confirm).getByRole("button", { name: "Turn on encryption" }));

    const dialog = await screen.findByRole("dialog", { name: "Your recovery code" });
    expect(within(dialog).getByTestId("recovery-code")).toHaveTextContent(CODE);
    const encrypted = JSON.parse(d.enc.file!);
    expect(encrypted).toMatchObject({ "setting.theme": "light", "crm.contacts": [{ id: "c1" }] });
    expect(encrypted).not.toHaveProperty("setting.auth.jwt");

    // Only "Done", after the tick, closes the dialog.
    const done = within(dialog).getByRole("button", { name: "Done" });
    expect(done).toBeDisabled();
    fireEvent.keyDown(window, { key: "Escape" });
    fireEvent.mouseDown(dialog.parentElement!);
    expect(screen.getByRole("dialog", { name: "Your recovery code" })).toBeInTheDocument();
    await userEvent.click(within(dialog).getByRole("checkbox", { name: "I have saved this code" }));
    await userEvent.click(done);
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
    expect(await screen.findByText("On")).toBeInTheDocument();

    // The activity entry and later writes go to the encrypted file, never to the plain one.
    const storage = await import("../foundation/storage");
    await storage.setSetting("theme", "dark");
    await storage.flushEncryptedSave();
    const saved = JSON.parse(d.enc.file!);
    expect(saved["setting.theme"]).toBe("dark");
    expect(activity(saved)).toContain("Turned on at-rest encryption");
    expect(d.store.disk.size).toBe(0);
    expect(d.host.calls.filter((c) => c.command === "plugin:store|save")).toHaveLength(0);
  });

  it("shows the host's text after the fixed sentence when it refuses", async () => {
    const d = await openDesktop({ more: { enc_enable: () => { throw "could not store the key: Secret Service unavailable"; } } });
    render(d, <d.ui.EncryptionCard />);
    await userEvent.click(await screen.findByRole("button", { name: "Turn on encryption" }));
    await userEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Turn on encryption" }));
    expect(await screen.findByRole("alert")).toHaveTextContent(
      "Couldn't turn on encryption — nothing was changed. could not store the key: Secret Service unavailable",
    );
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Turn on encryption" })).toBeEnabled();
  });
});

describe("the recovery-code dialog", () => {
  async function codeDialog(more: Record<string, Handler> = {}) {
    const d = await openDesktop({ more });
    render(d, <d.ui.EncryptionCard />);
    await userEvent.click(await screen.findByRole("button", { name: "Turn on encryption" }));
    await userEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Turn on encryption" }));
    return { d, dialog: await screen.findByRole("dialog", { name: "Your recovery code" }) };
  }

  it("saves six lines with the code on the fifth, and logs it", async () => {
    const { d, dialog } = await codeDialog();
    await userEvent.click(within(dialog).getByRole("button", { name: "Save to file" }));
    expect(await within(dialog).findByText(`Saved to ${SAVE_PATH}`)).toBeInTheDocument();
    expect(d.host.argsOf("plugin:dialog|save")[0]).toEqual({ options: { defaultPath: "korvane-recovery-code.txt" } });
    const text = d.written.get(SAVE_PATH)!;
    expect(text.endsWith("\n")).toBe(true);
    const lines = text.slice(0, -1).split("\n");
    expect(lines).toHaveLength(6);
    expect(lines[0]).toBe("Korvane — data encryption recovery code");
    expect(lines[4]).toBe(`Recovery code: ${CODE}`);
    expect(lines[5]).toMatch(/^Created: \d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    const storage = await import("../foundation/storage");
    await storage.flushEncryptedSave();
    expect(activity(JSON.parse(d.enc.file!))).toContain("Saved the encryption recovery code to a file");
  });

  it.each([
    ["a failed write shows the host's text", { write_text_file: () => { throw "Couldn't write file: No space left on device (os error 28)"; } }, "Couldn't write file: No space left on device (os error 28)"],
    ["a cancelled dialog says so", { "plugin:dialog|save": () => null }, "Selection cancelled."],
  ] as const)("%s and keeps the code on screen", async (_name, more, shown) => {
    const { dialog } = await codeDialog(more as Record<string, Handler>);
    await userEvent.click(within(dialog).getByRole("button", { name: "Save to file" }));
    expect(await within(dialog).findByRole("alert")).toHaveTextContent(shown);
    expect(within(dialog).queryByText(/^Saved to/)).not.toBeInTheDocument();
    expect(within(dialog).getByTestId("recovery-code")).toHaveTextContent(CODE);
  });
});

describe("unlocking with the recovery code", () => {
  it("asks for a code, shows the host's refusal, then unlocks a trimmed code and reloads", async () => {
    const d = await openDesktop({ encMap: { "crm.contacts": [{ id: "kept" }] }, hasKey: false });
    render(d, <d.ui.EncryptionCard />);
    expect(await screen.findByText("On — locked on this machine")).toBeInTheDocument();
    const input = screen.getByPlaceholderText("XXXX-XXXX-XXXX-XXXX-XXXX-XXXX");

    await userEvent.type(input, "   ");
    await userEvent.click(screen.getByRole("button", { name: "Unlock" }));
    expect(screen.getByRole("alert")).toHaveTextContent("Enter your recovery code.");
    expect(d.host.argsOf("enc_unlock_recovery")).toEqual([]);

    await userEvent.clear(input);
    await userEvent.type(input, CODE.toLowerCase());
    await userEvent.click(screen.getByRole("button", { name: "Unlock" }));
    expect(await screen.findByRole("alert")).toHaveTextContent("that recovery code does not match this file");
    expect(input).toHaveValue(CODE.toLowerCase());

    await userEvent.clear(input);
    await userEvent.type(input, `  ${CODE}{Enter}`);
    expect(await screen.findByText("Unlocked — reloading…")).toBeInTheDocument();
    expect(d.host.argsOf("enc_unlock_recovery").at(-1)).toEqual({ recoveryCode: CODE });
    expect(screen.getByRole("button", { name: "Unlocking…" })).toBeDisabled();
    await waitFor(() => expect(d.reload).toHaveBeenCalledTimes(1), { timeout: 5000 });
  });
});

describe("plain backups", () => {
  const MAP = { "setting.theme": "light", "crm.contacts": [{ id: "c1" }], "setting.auth.jwt": "session-token", "setting.email.secret.acc1": "mailbox-pw" };

  it("saves the map as indented JSON without secrets, under a dated name", async () => {
    const d = await openDesktop({ storeMap: MAP });
    render(d, <d.ui.BackupRestoreCard />);
    await userEvent.click(screen.getByRole("button", { name: "Export backup" }));
    expect(await screen.findByText("Backup saved (2 items).")).toBeInTheDocument();
    const saved = d.written.get(SAVE_PATH)!;
    expect(saved).toBe(JSON.stringify({ "setting.theme": "light", "crm.contacts": [{ id: "c1" }] }, null, 2));
    expect(saved).not.toMatch(/session-token|mailbox-pw/);
    expect(d.host.argsOf("plugin:dialog|save")[0]).toEqual({
      options: { defaultPath: expect.stringMatching(/^korvane-backup-\d{8}\.json$/) },
    });
    expect(activity(Object.fromEntries(d.store.disk))).toEqual([`Exported backup (2 keys) → ${SAVE_PATH}`]);
  });

  it.each([
    ["a failed write", { write_text_file: () => { throw "Couldn't write file: Permission denied (os error 13)"; } }, "Could not create the backup."],
    ["a failed read of the store", { "plugin:store|entries": () => { throw "store unreadable"; } }, "Could not create the backup."],
    ["a cancelled dialog", { "plugin:dialog|save": () => null }, "Selection cancelled."],
  ] as const)("%s shows %j and writes nothing", async (_name, more, note) => {
    const d = await openDesktop({ storeMap: MAP, more: more as Record<string, Handler> });
    render(d, <d.ui.BackupRestoreCard />);
    await userEvent.click(screen.getByRole("button", { name: "Export backup" }));
    expect(await screen.findByText(note)).toBeInTheDocument();
    expect(screen.queryByText(/Backup saved/)).not.toBeInTheDocument();
    expect(activity(Object.fromEntries(d.store.disk))).toEqual([]);
  });

  async function restoreFrom(fileText: string, storeMap: Record<string, unknown> = { "crm.contacts": [{ id: "now" }] }) {
    const d = await openDesktop({
      storeMap,
      more: {
        "plugin:dialog|open": () => "/home/me/backups/korvane-backup-20260131.kvnbak",
        read_text_file: ({ maxBytes }) => {
          if (typeof maxBytes !== "number" || maxBytes < fileText.length) throw "cut short";
          return fileText;
        },
      },
    });
    render(d, <d.ui.BackupRestoreCard />);
    await userEvent.click(screen.getByRole("button", { name: "Restore…" }));
    return d;
  }

  it.each(["{}", "[]", "7", '"text"', "{broken"])("refuses %j and leaves the workspace alone", async (text) => {
    const d = await restoreFrom(text);
    expect(await screen.findByText("That file is not a valid backup.")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Overwrite & restore" })).not.toBeInTheDocument();
    expect(Object.fromEntries(d.store.disk)).toEqual({ "crm.contacts": [{ id: "now" }] });
  });

  it("restores a large JSON file, whatever its extension, after confirming, then reloads", async () => {
    const big = { "crm.contacts": Array.from({ length: 20000 }, (_, i) => ({ id: `c${i}`, note: "x".repeat(100) })), "setting.theme": "light" };
    const d = await restoreFrom(JSON.stringify(big));
    expect(await screen.findByText("Replace ALL current local data with “korvane-backup-20260131.kvnbak” (2 items)? This overwrites what is on this machine now.")).toBeInTheDocument();

    await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(screen.queryByRole("button", { name: "Overwrite & restore" })).not.toBeInTheDocument();
    expect(Object.fromEntries(d.store.disk)).toEqual({ "crm.contacts": [{ id: "now" }] });

    await userEvent.click(screen.getByRole("button", { name: "Restore…" }));
    await userEvent.click(await screen.findByRole("button", { name: "Overwrite & restore" }));
    expect(await screen.findByText("Restored — reloading…")).toBeInTheDocument();
    await waitFor(() => expect(d.reload).toHaveBeenCalledTimes(1), { timeout: 5000 });
    const disk = Object.fromEntries(d.store.disk);
    expect(disk["crm.contacts"]).toHaveLength(20000);
    expect(activity(disk)).toEqual(["Restored backup (2 keys) from korvane-backup-20260131.kvnbak"]);
  });
});

describe("password backups (encryption on)", () => {
  const ENC_MAP = { "setting.theme": "light", "notes.items": [{ id: "n1" }] };

  async function passwordDialog() {
    const d = await openDesktop({ encMap: ENC_MAP });
    render(d, <d.ui.BackupRestoreCard />);
    await screen.findByText(/Encryption is on, so a backup is encrypted/);
    await userEvent.click(screen.getByRole("button", { name: "Export backup" }));
    return { d, dialog: screen.getByRole("dialog", { name: "Password for this backup" }) };
  }

  it("asks twice for a password, takes spaces as typed, and saves a .kvnbak text", async () => {
    const { d, dialog } = await passwordDialog();
    const [first, second] = within(dialog).getAllByPlaceholderText(/password/i);
    await userEvent.click(within(dialog).getByRole("button", { name: "Create backup" }));
    expect(within(dialog).getByRole("alert")).toHaveTextContent("A password is required — the backup will not be created without one.");
    await userEvent.type(first, "   ");
    await userEvent.type(second, "  {Enter}");
    expect(within(dialog).getByRole("alert")).toHaveTextContent("The two passwords don't match.");
    expect(d.host.argsOf("backup_encrypt")).toEqual([]);

    await userEvent.type(second, " {Enter}");
    expect(await screen.findByText("Encrypted backup saved (2 items).")).toBeInTheDocument();
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
    expect(d.host.argsOf("backup_encrypt")[0]).toMatchObject({ password: "   " });
    expect(JSON.parse(d.host.argsOf("backup_encrypt")[0].plaintextJson as string)).toEqual(ENC_MAP);
    expect(d.written.get(SAVE_PATH)).toMatch(/^S1ZOQkFL/);
    expect(d.host.argsOf("plugin:dialog|save")[0]).toEqual({
      options: { defaultPath: expect.stringMatching(/^korvane-backup-\d{8}\.kvnbak$/) },
    });
  });

  it("keeps the dialog open with the failure's text when the backup cannot be written", async () => {
    const { d, dialog } = await passwordDialog();
    d.host.handle({ write_text_file: () => { throw "Couldn't write file: Read-only file system (os error 30)"; } });
    const [first, second] = within(dialog).getAllByPlaceholderText(/password/i);
    await userEvent.type(first, "pw");
    await userEvent.type(second, "pw{Enter}");
    expect(await within(dialog).findByRole("alert")).toHaveTextContent(
      "Could not create the backup. Couldn't write file: Read-only file system (os error 30)",
    );
    expect(screen.queryByText(/backup saved/i)).not.toBeInTheDocument();
  });

  it("opens a password backup only with its password, then restores it into the encrypted file and reloads", async () => {
    const blob = sealed("right", JSON.stringify({ "crm.contacts": [{ id: "restored" }], "setting.lang": "vi" }));
    const d = await openDesktop({
      encMap: ENC_MAP,
      more: {
        "plugin:dialog|open": () => "C:\\Backups\\mine.txt",
        read_text_file: () => `${blob}\n`,
      },
    });
    render(d, <d.ui.BackupRestoreCard />);
    await userEvent.click(screen.getByRole("button", { name: "Restore…" }));
    const dialog = await screen.findByRole("dialog", { name: "Password for this backup file" });
    expect(within(dialog).getAllByPlaceholderText(/password/i)).toHaveLength(1);

    await userEvent.type(within(dialog).getByPlaceholderText("Password"), "wrong{Enter}");
    expect(await within(dialog).findByRole("alert")).toHaveTextContent(
      "Couldn't open the backup — wrong password, or the file is damaged. Nothing on this machine has changed.",
    );
    expect(JSON.parse(d.enc.file!)).toEqual(ENC_MAP);

    const input = within(dialog).getByPlaceholderText("Password");
    await userEvent.clear(input);
    await userEvent.type(input, "right{Enter}");
    await userEvent.click(await screen.findByRole("button", { name: "Overwrite & restore" }));
    expect(await screen.findByText("Restored — reloading…")).toBeInTheDocument();
    await waitFor(() => expect(d.reload).toHaveBeenCalledTimes(1), { timeout: 5000 });
    const file = JSON.parse(d.enc.file!);
    expect(file).toMatchObject({ "crm.contacts": [{ id: "restored" }], "setting.lang": "vi" });
    expect(file).not.toHaveProperty("notes.items");
    expect(activity(file)).toEqual(["Restored backup (2 keys) from mine.txt"]);
  });
});

describe("reset with encryption on", () => {
  it("writes every default and sends the encrypted save before the page reloads", async () => {
    const d = await openDesktop({
      encMap: { "setting.theme": "light", "setting.lang": "vi", "setting.auth.user": { id: "u" }, "crm.contacts": [{ id: "c" }], "sync.folders": ["/x"] },
    });
    let fileAtReload: Record<string, unknown> = {};
    d.reload.mockImplementation(() => {
      fileAtReload = JSON.parse(d.enc.file!);
    });
    render(d, <d.ui.ResetCard />);
    // The stored language is Vietnamese until the reset.
    await userEvent.click(await screen.findByRole("button", { name: "Đặt lại…" }));
    await act(async () => {
      await userEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Đặt lại" }));
    });
    await waitFor(() => expect(d.reload).toHaveBeenCalledTimes(1));
    expect(fileAtReload).toMatchObject({
      "setting.theme": "dark",
      "setting.lang": "en",
      "setting.apps.enabled": { files: true, chat: true },
      "setting.profile": { name: "", email: "" },
      "setting.auth.user": { id: "u" },
      "crm.contacts": [{ id: "c" }],
      "sync.folders": [],
      "settings.cache.log": [],
    });
  });
});
