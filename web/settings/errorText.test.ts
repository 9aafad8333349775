import { expect, it } from "vitest";
import { errorText } from "./protection";

it.each([
  ["that recovery code does not match this file", "that recovery code does not match this file"],
  [new Error("a password is required"), "a password is required"],
  [{ code: 7, why: "odd" }, '{"code":7,"why":"odd"}'],
  [42, "42"],
])("errorText(%j) is %j", (failure, text) => {
  expect(errorText(failure)).toBe(text);
});
