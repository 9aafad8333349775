import { describe, expect, it } from "vitest";
import { backupFileName, fileNameOf, isEncryptedBackupText, parsePlainBackup } from "./backup";

describe("recognising a backup file", () => {
  it.each([
    ["S1ZOQkFLAQ...", true],
    ["  \nS1ZOQkFLAQ==\n", true],
    ["s1zoqkfl", false],
    ['{"a":1}', false],
    ["", false],
  ])("%j is a password backup: %s", (text, expected) => {
    expect(isEncryptedBackupText(text)).toBe(expected);
  });

  it("takes a JSON object with keys as a plain backup, whatever the file is called", () => {
    expect(parsePlainBackup('{\n  "setting.theme": "light",\n  "crm.contacts": []\n}')).toEqual({
      "setting.theme": "light",
      "crm.contacts": [],
    });
  });

  // An empty object would wipe the whole workspace for nothing: it is no backup.
  it.each(["{}", "[]", "[1,2]", "42", '"text"', "null", "not json", "", "Couldn't open preview: gone"])(
    "refuses %j",
    (text) => {
      expect(parsePlainBackup(text)).toBeNull();
    },
  );

  it("names files by the local date and takes the name after the last separator", () => {
    const day = new Date(2026, 0, 31, 23, 59);
    expect(backupFileName("plain", day)).toBe("korvane-backup-20260131.json");
    expect(backupFileName("password", day)).toBe("korvane-backup-20260131.kvnbak");
    expect(fileNameOf("/home/me/b/korvane-backup.json")).toBe("korvane-backup.json");
    expect(fileNameOf("C:\\Users\\me\\x.kvnbak")).toBe("x.kvnbak");
    expect(fileNameOf("plain.json")).toBe("plain.json");
  });
});
