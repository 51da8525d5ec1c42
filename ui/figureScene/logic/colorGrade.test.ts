import { Color } from "three";
import { describe, expect, it } from "vitest";
import type { DisplayConfig } from "../../catalogue";
import { gradeColor } from "./colorGrade";

type Rgb = [number, number, number];

function linear([r, g, b]: Rgb): Color {
  return new Color().setRGB(r, g, b);
}

function rgbOf(color: Color): Rgb {
  return [color.r, color.g, color.b];
}

function expectRgb(actual: Color, expected: Rgb): void {
  rgbOf(actual).forEach((value, i) => expect(value).toBeCloseTo(expected[i]!, 5));
}

/** `from` moved `amount` of the way toward the hex colour, in linear values. */
function towards(from: Rgb, hex: string, amount: number): Rgb {
  const target = rgbOf(new Color(hex));
  return from.map((value, i) => value + (target[i]! - value) * amount) as Rgb;
}

const NO_GRADING: DisplayConfig = { material_warmth: 0, material_saturation: 0, material_brightness: 0 };

describe("gradeColor", () => {
  it.each<[string, Rgb, DisplayConfig, Rgb]>([
    // Grey has hue 0, so the default saturation offset tints it very slightly red.
    ["mid grey with the defaults: lightness +0.13 × 0.55, saturation +0.02", [0.3, 0.3, 0.3], {}, [0.37893, 0.36407, 0.36407]],
    ["dark grey with the defaults: both offsets damped", [0.1, 0.1, 0.1], {}, [0.126882, 0.125118, 0.125118]],
    ["white stays white", [1, 1, 1], {}, [1, 1, 1]],
    ["light grey lifted by the full lightness offset", [0.8, 0.8, 0.8], { ...NO_GRADING, material_brightness: 0.1 }, [0.9, 0.9, 0.9]],
    ["a red mid tone gains saturation at constant lightness", [0.4, 0.2, 0.2], { ...NO_GRADING, material_saturation: 0.1 }, [0.43, 0.17, 0.17]],
    ["lightness is clamped at 1", [0.95, 0.95, 0.95], { ...NO_GRADING, material_brightness: 0.2 }, [1, 1, 1]],
    ["no grading leaves the colour", [0.2, 0.5, 0.1], NO_GRADING, [0.2, 0.5, 0.1]],
    ["warmth blends toward the warm white", [0.5, 0.5, 0.5], { ...NO_GRADING, material_warmth: 0.2 }, towards([0.5, 0.5, 0.5], "#fff0d8", 0.2)],
    ["warmth is clamped to 0.35", [0.5, 0.5, 0.5], { ...NO_GRADING, material_warmth: 1 }, towards([0.5, 0.5, 0.5], "#fff0d8", 0.35)],
    ["nearly black colours get no warmth", [0.05, 0.05, 0.05], { ...NO_GRADING, material_warmth: 0.3 }, [0.05, 0.05, 0.05]],
  ])("%s", (_case, input, config, expected) => {
    expectRgb(gradeColor(linear(input), config), expected);
  });

  it("returns a new colour and leaves the given one alone", () => {
    const color = linear([0.3, 0.3, 0.3]);
    gradeColor(color, {});
    expect(rgbOf(color)).toEqual([0.3, 0.3, 0.3]);
  });
});
