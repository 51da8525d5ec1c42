import { describe, expect, it } from "vitest";
import { sliderReadout, windowSizeHeading } from "./settingReadouts";
import { texts } from "../../text";

describe("the settings screen's read-outs", () => {
  const s = texts("zh").settings;

  it.each([
    { name: "a whole number gets two decimals", value: 1, expected: "1.00x" },
    { name: "the lowest highlight control", value: 0, expected: "0.00x" },
    { name: "a tenth is padded", value: 1.3, expected: "1.30x" },
    { name: "a default as stored", value: 1.21, expected: "1.21x" },
    { name: "a clamped value with float noise", value: 1.1500000000000001, expected: "1.15x" },
  ])("slider: $name", ({ value, expected }) => {
    expect(sliderReadout(s, value)).toBe(expected);
  });

  it.each([
    { name: "the single window's default", title: "单个手办窗口", value: 1.1, expected: "单个手办窗口: 1.1x" },
    { name: "a whole factor keeps its decimal", title: "展柜窗口", value: 2, expected: "展柜窗口: 2.0x" },
    { name: "hundredths from the wheel are rounded", title: "Showcase window", value: 1.25, expected: "Showcase window: 1.3x" },
  ])("window size: $name", ({ title, value, expected }) => {
    expect(windowSizeHeading(s, title, value)).toBe(expected);
  });
});
