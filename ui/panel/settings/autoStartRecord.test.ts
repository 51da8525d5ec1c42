import { describe, expect, it } from "vitest";
import { storedAutoStart, withAutoStart } from "./autoStartRecord";

describe("the launch-at-startup choice in the stored record", () => {
  it.each([
    { name: "a stored choice", stored: { language: "en", autoStart: true }, expected: true },
    { name: "a record without one", stored: { language: "en" }, expected: undefined },
    { name: "a choice that is not a boolean", stored: { autoStart: "true" }, expected: undefined },
    { name: "no record", stored: null, expected: undefined },
  ])("reads $name", ({ stored, expected }) => {
    expect(storedAutoStart(stored)).toBe(expected);
  });

  it.each([
    { name: "keeps every stored field and adds the choice", stored: { language: "zh", soundEnabled: true }, expected: { language: "zh", soundEnabled: true, autoStart: true } },
    { name: "replaces an earlier choice", stored: { language: "zh", autoStart: false }, expected: { language: "zh", autoStart: true } },
    { name: "starts from an empty record when none was read", stored: null, expected: { autoStart: true } },
    { name: "starts from an empty record when the read failed", stored: undefined, expected: { autoStart: true } },
    { name: "does not spread a list into the record", stored: ["zh"], expected: { autoStart: true } },
  ])("$name", ({ stored, expected }) => {
    expect(withAutoStart(stored, true)).toEqual(expected);
  });
});
