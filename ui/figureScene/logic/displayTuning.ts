// The display's tuning (brightness, saturation, contrast) as the renderer applies it. The numbers
// are those of the CSS filter `brightness() saturate() contrast()` the display case once laid over its
// canvas, on the same sRGB-encoded values, so mid-tones look as they did; but where the filter clipped
// every light surface to flat white, a shoulder bends the values near and past 1 smoothly into
// range, so shading survives. The tuning pass (scene/displayTuningPass.ts) runs these numbers.

/** The renderer's exposure, on linear values before the tuning. */
export const DISPLAY_EXPOSURE = 1.04;

export interface DisplayTuning {
  brightness: number;
  saturation: number;
  contrast: number;
}

/** An affine map of sRGB-encoded colours: out = matrix × in + offset (matrix in rows), then the shoulder. */
export interface ColorTransform {
  matrix: readonly [number, number, number, number, number, number, number, number, number];
  offset: number;
  /** Where the shoulder begins: values below it are the filter's own. */
  knee: number;
}

/**
 * The three filter functions composed into one map (Filter Effects: brightness scales, saturate is
 * the luminance-keeping colour matrix, contrast scales about 0.5). The filter clamped after each
 * step; here nothing is clamped, the shoulder takes what leaves the range.
 */
export function tuningTransform({ brightness, saturation, contrast }: DisplayTuning): ColorTransform {
  const s = saturation;
  const saturate = [
    0.213 + 0.787 * s, 0.715 - 0.715 * s, 0.072 - 0.072 * s,
    0.213 - 0.213 * s, 0.715 + 0.285 * s, 0.072 - 0.072 * s,
    0.213 - 0.213 * s, 0.715 - 0.715 * s, 0.072 + 0.928 * s,
  ];
  const scale = contrast * brightness;
  const offset = 0.5 - 0.5 * contrast;
  return {
    matrix: saturate.map((value) => value * scale) as unknown as ColorTransform["matrix"],
    offset,
    knee: shoulderKnee(scale + offset),
  };
}

/**
 * The knee of a shoulder that ends where white lands after the tuning: white reaches 1 and no grey
 * clips, and a tuning that keeps white at or below 1 leaves every value as it is.
 */
function shoulderKnee(tunedWhite: number): number {
  return 2 - Math.max(tunedWhite, 1);
}

/**
 * One channel's value after the shoulder: itself up to the knee, then a parabola that leaves the knee
 * with slope 1 and reaches 1 with slope 0 at 2 - knee, its end, then 1. Negative values become 0, as
 * the filter clamped them.
 */
export function shoulder(value: number, knee: number): number {
  if (knee >= 1) return Math.min(Math.max(value, 0), 1);
  const over = Math.min(Math.max(value - knee, 0), 2 * (1 - knee));
  return Math.max(0, Math.min(value, knee) + over - (over * over) / (4 * (1 - knee)));
}
