import { describe, expect, it } from "vitest";
import { shoulder, tuningTransform, type DisplayTuning } from "./displayTuning";

type Rgb = [number, number, number];

const clamp = (value: number) => Math.min(1, Math.max(0, value));

/** The CSS filter `brightness(b) saturate(s) contrast(c)` on an sRGB-encoded colour, clamped after each step. */
function cssFilter([r, g, b]: Rgb, { brightness, saturation: s, contrast }: DisplayTuning): Rgb {
  const bright = [r, g, b].map((value) => clamp(value * brightness)) as Rgb;
  const saturated: Rgb = [
    clamp((0.213 + 0.787 * s) * bright[0] + (0.715 - 0.715 * s) * bright[1] + (0.072 - 0.072 * s) * bright[2]),
    clamp((0.213 - 0.213 * s) * bright[0] + (0.715 + 0.285 * s) * bright[1] + (0.072 - 0.072 * s) * bright[2]),
    clamp((0.213 - 0.213 * s) * bright[0] + (0.715 - 0.715 * s) * bright[1] + (0.072 + 0.928 * s) * bright[2]),
  ];
  return saturated.map((value) => clamp(contrast * value + 0.5 - 0.5 * contrast)) as Rgb;
}

function tuned(rgb: Rgb, tuning: DisplayTuning): Rgb {
  const { matrix, offset, knee } = tuningTransform(tuning);
  return [0, 1, 2].map((row) => shoulder(matrix[3 * row]! * rgb[0] + matrix[3 * row + 1]! * rgb[1] + matrix[3 * row + 2]! * rgb[2] + offset, knee)) as Rgb;
}

const DEFAULT_TUNING: DisplayTuning = { brightness: 1.21, saturation: 1.32, contrast: 1.17 };

describe("the display's tuning", () => {
  it.each<[string, Rgb, DisplayTuning]>([
    ["a mid grey under the default tuning", [0.4, 0.4, 0.4], DEFAULT_TUNING],
    ["a dark blue under the default tuning", [0.1, 0.15, 0.35], DEFAULT_TUNING],
    ["a skin tone under the default tuning", [0.5, 0.38, 0.3], DEFAULT_TUNING],
    ["a dark colour pushed below 0 by the contrast", [0.04, 0.05, 0.06], DEFAULT_TUNING],
    ["a light grey under a neutral tuning, which has no shoulder", [0.97, 0.97, 0.97], { brightness: 1, saturation: 1, contrast: 1 }],
    ["a light grey under a tuning that keeps white below 1", [0.9, 0.9, 0.9], { brightness: 0.9, saturation: 1, contrast: 1.05 }],
    ["a dark green under a strong tuning", [0.15, 0.3, 0.1], { brightness: 1.3, saturation: 1.5, contrast: 1.3 }],
  ])("matches the CSS filter below the knee: %s", (_case, rgb, tuning) => {
    tuned(rgb, tuning).forEach((value, i) => expect(value).toBeCloseTo(cssFilter(rgb, tuning)[i]!, 6));
  });

  it("keeps light greys apart where the filter made them all white, and white itself just at 1", () => {
    const inputs = [0.78, 0.82, 0.87, 0.93, 0.98];
    expect(inputs.map((value) => cssFilter([value, value, value], DEFAULT_TUNING)[0])).toEqual([1, 1, 1, 1, 1]);
    const greys = inputs.map((value) => tuned([value, value, value], DEFAULT_TUNING)[0]);
    greys.slice(1).forEach((value, i) => expect(value - greys[i]!).toBeGreaterThan(0.001));
    expect(greys.at(-1)).toBeLessThan(1);
    expect(tuned([1, 1, 1], DEFAULT_TUNING)[0]).toBeCloseTo(1, 9);
  });
});

describe.each([0.62, 0.669, 0.8])("shoulder with its knee at %s", (knee) => {
  const end = 2 - knee;
  const samples = Array.from({ length: 401 }, (_, i) => -0.5 + i * 0.005);
  const at = (value: number) => shoulder(value, knee);

  it("is the value itself up to the knee, and 0 below 0", () => {
    for (const value of samples.filter((value) => value <= knee)) expect(at(value)).toBeCloseTo(Math.max(value, 0), 12);
  });

  it("rises without a step and stays below 1 until its end, where it reaches 1 and stays", () => {
    samples.slice(1).forEach((value, i) => {
      expect(at(value)).toBeGreaterThanOrEqual(at(samples[i]!));
      expect(at(value) - at(samples[i]!)).toBeLessThanOrEqual(0.005 + 1e-12);
    });
    for (const value of samples.filter((value) => value < end)) expect(at(value)).toBeLessThan(1);
    for (const value of [end, end + 0.3, 40]) expect(at(value)).toBeCloseTo(1, 12);
  });

  it("leaves the knee with slope 1 and meets 1 with slope 0", () => {
    const slope = (point: number) => (at(point + 1e-6) - at(point - 1e-6)) / 2e-6;
    expect(slope(knee + 1e-6)).toBeCloseTo(1, 4);
    expect(slope(end - 1e-6)).toBeCloseTo(0, 4);
  });
});
