// Where the points of an ambient point field sit: n points around an ellipse whose size depends
// on the kind and the display mode, pushed in and out, up and down by a fixed hash, so the same
// field always looks the same and no two kinds look alike.

import type { DisplayMode } from "../../state";
import type { EffectKind } from "./ambientEffects";

/** Half-widths along x and z, and the height the points spread over. */
interface FieldShape {
  rx: number;
  height: number;
  rz: number;
}

const RING_SHAPES: Record<DisplayMode, FieldShape> = {
  showcase: { rx: 1.25, height: 0.42, rz: 0.26 },
  single: { rx: 0.42, height: 0.22, rz: 0.14 },
};
const GLOW_SHAPES: Record<DisplayMode, FieldShape> = {
  showcase: { rx: 1.65, height: 0.74, rz: 0.24 },
  single: { rx: 0.58, height: 0.54, rz: 0.14 },
};
const DRIFT_SHAPES: Record<DisplayMode, FieldShape> = {
  showcase: { rx: 1.95, height: 1.1, rz: 0.42 },
  single: { rx: 0.85, height: 0.82, rz: 0.24 },
};

/** Radians per second each field turns about its vertical axis. */
export const pointFieldTurnRates: Record<EffectKind, number> = {
  "floating-motes": 0.014,
  stardust: 0.018,
  "display-glow": 0.01,
  "moon-trail": 0.008,
  "soft-halo": 0.006,
};

const fraction = (y: number) => y - Math.floor(y);
const hash = (x: number) => fraction(Math.sin(x * 12.9898) * 43758.5453);

function fieldShape(kind: EffectKind, displayMode: DisplayMode): FieldShape {
  if (kind === "soft-halo" || kind === "moon-trail") return RING_SHAPES[displayMode];
  if (kind === "display-glow") return GLOW_SHAPES[displayMode];
  return DRIFT_SHAPES[displayMode];
}

/** Height of point k as a fraction of the field's height, centred on 0. */
function heightFraction(kind: EffectKind, k: number): number {
  if (kind === "soft-halo" || kind === "moon-trail") return -0.5 + hash(k + 131);
  if (kind === "display-glow") return -0.42 + 0.84 * hash(k + 151);
  // The drifting kinds gather in a low band, a high band and, mostly, around the middle.
  const band = hash(k + 41);
  if (band < 0.22) return -0.5 + 0.18 * hash(k + 113);
  if (band > 0.78) return 0.32 + 0.18 * hash(k + 127);
  return -0.26 + 0.52 * hash(k + 139);
}

/** x, y, z of each of the `count` points, in order. */
export function pointFieldPositions(count: number, displayMode: DisplayMode, kind: EffectKind): Float32Array {
  const { rx, height, rz } = fieldShape(kind, displayMode);
  const positions = new Float32Array(count * 3);
  for (let k = 0; k < count; k += 1) {
    const angle = (2 * Math.PI * k) / count;
    const radial = 0.42 + 0.58 * hash(k + 3);
    const depthJitter = hash(k + 79) - 0.5;
    const lift = kind === "floating-motes" ? 0.08 * hash(k + 17) : 0;
    positions[3 * k] = Math.cos(angle) * rx * radial;
    positions[3 * k + 1] = heightFraction(kind, k) * height + lift;
    positions[3 * k + 2] = Math.sin(angle) * rz * radial + depthJitter * rz * 0.35;
  }
  return positions;
}
