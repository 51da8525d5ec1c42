import { describe, expect, it } from "vitest";
import type { EffectKind } from "./ambientEffects";
import { pointFieldPositions } from "./pointFieldLayout";
import type { DisplayMode } from "../../state";

const KINDS: EffectKind[] = ["stardust", "floating-motes", "soft-halo", "moon-trail", "display-glow"];

describe("pointFieldPositions", () => {
  it("gives the same points for the same count, mode and kind", () => {
    for (const kind of KINDS) {
      expect(pointFieldPositions(31, "single", kind)).toEqual(pointFieldPositions(31, "single", kind));
    }
  });

  it("gives other points for another kind or mode", () => {
    const stardust = pointFieldPositions(20, "single", "stardust");
    expect(pointFieldPositions(20, "single", "floating-motes")).not.toEqual(stardust);
    expect(pointFieldPositions(20, "showcase", "stardust")).not.toEqual(stardust);
  });

  // Half-widths along x and z (the depth jitter adds up to 17.5 % to z) and the lowest and highest point.
  it.each<[EffectKind, DisplayMode, { x: number; z: number; low: number; high: number }]>([
    ["stardust", "single", { x: 0.85, z: 0.24 * 1.175, low: -0.41, high: 0.41 }],
    ["stardust", "showcase", { x: 1.95, z: 0.42 * 1.175, low: -0.55, high: 0.55 }],
    ["floating-motes", "single", { x: 0.85, z: 0.24 * 1.175, low: -0.41, high: 0.49 }],
    ["floating-motes", "showcase", { x: 1.95, z: 0.42 * 1.175, low: -0.55, high: 0.63 }],
    ["soft-halo", "single", { x: 0.42, z: 0.14 * 1.175, low: -0.11, high: 0.11 }],
    ["moon-trail", "showcase", { x: 1.25, z: 0.26 * 1.175, low: -0.21, high: 0.21 }],
    ["display-glow", "single", { x: 0.58, z: 0.14 * 1.175, low: -0.2268, high: 0.2268 }],
    ["display-glow", "showcase", { x: 1.65, z: 0.24 * 1.175, low: -0.3108, high: 0.3108 }],
  ])("keeps %s in %s within its shape", (kind, mode, bounds) => {
    const positions = pointFieldPositions(60, mode, kind);
    expect(positions).toHaveLength(180);
    for (let k = 0; k < 60; k += 1) {
      const [x, y, z] = [positions[3 * k]!, positions[3 * k + 1]!, positions[3 * k + 2]!];
      expect(Math.abs(x)).toBeLessThanOrEqual(bounds.x + 1e-6);
      expect(Math.abs(z)).toBeLessThanOrEqual(bounds.z + 1e-6);
      expect(y).toBeGreaterThanOrEqual(bounds.low - 1e-6);
      expect(y).toBeLessThanOrEqual(bounds.high + 1e-6);
      // Nothing sits at the very centre, where the figure stands.
      expect(Math.hypot(x / bounds.x, z / bounds.z)).toBeGreaterThan(0.2);
    }
  });
});
