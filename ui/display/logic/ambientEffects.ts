// The ambient effects around the staged figures: which kind is drawn, how strongly, and the
// point field each kind carries. The scene components draw what these rules describe.

import type { DisplayEffectIntensity, DisplayEffectMode, DisplayMode } from "../../state";

export type EffectKind = Exclude<DisplayEffectMode, "auto">;

export interface EffectIntensityPreset {
  /** Base number of points; each kind takes its own share of it. */
  count: number;
  opacity: number;
  /** Size of the rings and the glow disc. */
  scale: number;
  /** How fast the drifting kinds turn. */
  speed: number;
}

export const effectIntensityPresets: Record<DisplayEffectIntensity, EffectIntensityPreset> = {
  subtle: { count: 18, opacity: 0.36, scale: 0.9, speed: 0.22 },
  standard: { count: 34, opacity: 0.54, scale: 1.06, speed: 0.34 },
  prominent: { count: 54, opacity: 0.72, scale: 1.2, speed: 0.5 },
};

export const effectKindColors: Record<EffectKind, string> = {
  stardust: "#D8C8FF",
  "floating-motes": "#7BC8A8",
  "soft-halo": "#F5D7A7",
  "moon-trail": "#98C7FF",
  "display-glow": "#F4C77B",
};

/** Series whose figures pick their own effect in "auto" mode, by id prefix. */
const SERIES_EFFECTS: readonly [prefix: string, kind: EffectKind][] = [
  ["tiny-orbit-", "stardust"],
  ["abyssal-reverie-", "floating-motes"],
  ["glowdrift-", "moon-trail"],
  ["city-muse-", "display-glow"],
  ["tesso", "display-glow"],
];

/**
 * The kind drawn: the chosen one, or in "auto" the kind of the leading figure's series (the
 * showcase's first figure, else the current one).
 */
export function resolveEffectKind(
  mode: DisplayEffectMode,
  displayMode: DisplayMode,
  currentPetId: string | null | undefined,
  showcaseIds: readonly string[],
): EffectKind {
  if (mode !== "auto") return mode;
  const leadingId = (displayMode === "showcase" ? showcaseIds[0] : undefined) ?? currentPetId ?? "";
  const series = SERIES_EFFECTS.find(([prefix]) => leadingId.startsWith(prefix));
  if (series !== undefined) return series[1];
  return displayMode === "showcase" ? "stardust" : "display-glow";
}

/** Height of the ring kinds' gentle rise and fall, and its rate in radians per second. */
export const RING_BOB = { height: 0.035, rate: 0.95 } as const;

/** How far above its resting height a ring kind's ring and points are at `seconds`. */
export function ringBobAt(seconds: number): number {
  return RING_BOB.height * Math.sin(RING_BOB.rate * seconds);
}

export interface PointFieldStyle {
  count: number;
  size: number;
  color: string;
  opacity: number;
}

/** The point field a kind draws at a preset. */
export function pointFieldStyle(kind: EffectKind, preset: EffectIntensityPreset, displayMode: DisplayMode): PointFieldStyle {
  const share = (factor: number, least: number) => Math.max(least, Math.round(factor * preset.count));
  switch (kind) {
    case "stardust":
      return { count: share(0.9, 20), size: 0.042, color: effectKindColors[kind], opacity: 0.94 * preset.opacity };
    case "floating-motes":
      return { count: share(0.68, 14), size: 0.052, color: effectKindColors[kind], opacity: 0.94 * preset.opacity };
    case "moon-trail":
      return { count: share(0.34, 8), size: 0.032, color: "#98C7FF", opacity: 0.5 * preset.opacity };
    case "soft-halo":
      return { count: share(0.35, 8), size: 0.03, color: "#F5D7A7", opacity: 0.55 * preset.opacity };
    case "display-glow":
      return {
        count: share(0.55, 14),
        size: displayMode === "showcase" ? 0.052 : 0.044,
        color: "#FFD783",
        opacity: Math.min(0.95, 1.08 * preset.opacity),
      };
  }
}
