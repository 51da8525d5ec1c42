import { describe, expect, it } from "vitest";
import { effectIntensityPresets, pointFieldStyle, resolveEffectKind, type EffectKind } from "./ambientEffects";
import type { DisplayEffectIntensity, DisplayEffectMode, DisplayMode } from "../../state";

describe("resolveEffectKind", () => {
  it.each<[DisplayEffectMode, DisplayMode, string | null, string[], EffectKind]>([
    // "auto" follows the showcase's first figure, not the current one.
    ["auto", "showcase", "tiny-orbit-orbit-scout", ["glowdrift-moonbell", "tiny-orbit-moon-napper"], "moon-trail"],
    ["auto", "showcase", "glowdrift-moonbell", ["tiny-orbit-moon-napper", "glowdrift-moonbell"], "stardust"],
    ["auto", "showcase", "abyssal-reverie-lantern", [], "floating-motes"],
    ["auto", "showcase", "tiny-orbit-orbit-scout", ["tesso1", "city-muse-barista"], "display-glow"],
    ["auto", "showcase", null, ["someone-else", "tiny-orbit-moon-napper"], "stardust"],
    // In single mode the showcase list is left aside.
    ["auto", "single", "city-muse-barista", ["glowdrift-moonbell", "tiny-orbit-moon-napper"], "display-glow"],
    ["auto", "single", "abyssal-reverie-lantern", [], "floating-motes"],
    ["auto", "single", "user-1752000000-my-figure", [], "display-glow"],
    ["auto", "single", null, [], "display-glow"],
    // A prefix must begin the id.
    ["auto", "single", "my-tiny-orbit-copy", [], "display-glow"],
    ["stardust", "single", "glowdrift-moonbell", [], "stardust"],
    ["soft-halo", "showcase", "tiny-orbit-orbit-scout", ["glowdrift-moonbell", "tesso1"], "soft-halo"],
    ["floating-motes", "single", "tesso1", [], "floating-motes"],
    ["moon-trail", "showcase", null, [], "moon-trail"],
    ["display-glow", "showcase", "tiny-orbit-orbit-scout", ["tiny-orbit-orbit-scout", "tiny-orbit-moon-napper"], "display-glow"],
  ])("%s in %s with %j and showcase %j → %s", (mode, displayMode, currentId, showcaseIds, expected) => {
    expect(resolveEffectKind(mode, displayMode, currentId, showcaseIds)).toBe(expected);
  });
});

describe("pointFieldStyle", () => {
  // The kind's share of the preset's count, never below the kind's least number of points.
  it.each<[DisplayEffectIntensity, Record<EffectKind, number>]>([
    ["subtle", { stardust: 20, "floating-motes": 14, "moon-trail": 8, "soft-halo": 8, "display-glow": 14 }],
    ["standard", { stardust: 31, "floating-motes": 23, "moon-trail": 12, "soft-halo": 12, "display-glow": 19 }],
    ["prominent", { stardust: 49, "floating-motes": 37, "moon-trail": 18, "soft-halo": 19, "display-glow": 30 }],
  ])("%s draws %j points", (intensity, counts) => {
    const preset = effectIntensityPresets[intensity];
    for (const [kind, count] of Object.entries(counts)) {
      expect(pointFieldStyle(kind as EffectKind, preset, "single").count, kind).toBe(count);
    }
  });
});
