import { describe, expect, it } from "vitest";
import { isModuleId, MODULES, MODULES_BY_ID } from "./modules";

describe("module registry", () => {
  it("lists the modules in rail order with their groups", () => {
    expect(MODULES.map((m) => `${m.id}:${m.group}`)).toEqual([
      "files:dock",
      "chat:dock",
      "accounting:dock",
      "marketing:dock",
      "email:dock",
      "crm:dock",
      "apps:foot",
      "settings:foot",
      "referral:foot",
      "buy-token:hidden",
      "notes:hidden",
      "translate:hidden",
    ]);
    expect(MODULES_BY_ID["crm"].label).toBe("CRM — Customers");
  });

  it.each([
    ["files", true],
    ["buy-token", true],
    ["translate", true],
    ["constructor", false],
    ["toString", false],
    ["__proto__", false],
    ["hasOwnProperty", false],
    ["Files", false],
    ["", false],
    [null, false],
    [7, false],
  ])("isModuleId(%j) is %s", (value, expected) => {
    expect(isModuleId(value)).toBe(expected);
  });
});
