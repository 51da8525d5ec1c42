import { describe, expect, it } from "vitest";
import { storedAutoStart } from "./autoStartRecord";

describe("the launch-at-startup choice in the stored record", () => {
  it.each([
    { name: "a stored choice", stored: { language: "en", autoStart: true }, expected: true },
    { name: "a record without one", stored: { language: "en" }, expected: undefined },
    { name: "a choice that is not a boolean", stored: { autoStart: "true" }, expected: undefined },
    { name: "no record", stored: null, expected: undefined },
  ])("reads $name", ({ stored, expected }) => {
    expect(storedAutoStart(stored)).toBe(expected);
  });

});
