// Which base stands under a figure and how big its parts are. Every base's top face lies at
// y = -0.42, where figures stand; all sizes derive from one base unit u and the figure's base
// radius multiplier m.

import { Color } from "three";
import { blendToward } from "./colorGrade";

export const BASE_TOP_Y = -0.42;
/** Gap between the base's top face and the figure's feet. */
export const STANDING_CLEARANCE = 0.012;
/** The single view asks for its base at this scale (u = 0.65). */
export const SINGLE_VIEW_BASE_SCALE = 0.13;

const BASE_RADIUS_RANGE = [0.55, 2.4] as const;
const BASE_HIGHLIGHT = "#fffaf0";

export type BaseKind = "none" | "classic-round" | "model" | "museum-plinth" | "acrylic-disk" | "wooden-stage" | "unknown";

export interface ModelBaseConfig {
  displayScale: number;
  rotation: readonly [x: number, y: number, z: number];
  offset: readonly [x: number, y: number, z: number];
}

function modelBase(displayScale: number): ModelBaseConfig {
  return { displayScale, rotation: [0, 0, 0], offset: [0, 0, 0] };
}

export const MODEL_BASE_CONFIGS: Readonly<Record<string, ModelBaseConfig>> = {
  "tesso3-base": modelBase(1),
  "tesso-base-bamboo-letter": modelBase(1.18),
  "tesso-base-tea-moon": modelBase(1.18),
  "tesso-base-cloud-wish": modelBase(1.18),
  "tesso-base-bamboo-grove": modelBase(1.18),
  "tesso-base-ink-scroll": modelBase(1.18),
  "tesso-base-lantern-blossom": modelBase(1.18),
  "tiny-orbit-base-orange": modelBase(1.18),
  "tiny-orbit-base-lavender": modelBase(1.18),
  "tiny-orbit-base-teal": modelBase(1.18),
  "tiny-orbit-base-stardust": modelBase(1.18),
  "tiny-orbit-base-moonbay": modelBase(1.18),
  "tiny-orbit-base-galaxy": modelBase(1.18),
};

export function baseKindOf(baseId: string): BaseKind {
  switch (baseId) {
    case "none":
    case "classic-round":
    case "museum-plinth":
    case "acrylic-disk":
    case "wooden-stage":
      return baseId;
    default:
      return Object.hasOwn(MODEL_BASE_CONFIGS, baseId) ? "model" : "unknown";
  }
}

/** The base under the single figure; "glowdrift-" figures float and never get one. */
export function singleViewBaseId(displayBaseEnabled: boolean, singleBaseId: string, figureId: string): string {
  return !displayBaseEnabled || figureId.startsWith("glowdrift-") ? "none" : singleBaseId;
}

/** Base of a showcase figure drawn at figure scale v; the tinyOrbit model bases are broader and get less. */
export function showcaseBaseScale(figureScale: number, baseId: string): number {
  return figureScale * (baseId.startsWith("tiny-orbit-base-") ? 0.68 : 0.8);
}

export function baseUnit(scale: number): number {
  return Math.max(5 * scale, 0.35);
}

/** The figure's `base_radius`: 1 unless a finite number, then clamped to 0.55..2.4. */
export function baseRadiusMultiplier(value: unknown): number {
  if (typeof value !== "number" || !Number.isFinite(value)) return 1;
  return Math.min(BASE_RADIUS_RANGE[1], Math.max(BASE_RADIUS_RANGE[0], value));
}

export interface RarityBaseStyle {
  color: string;
  segments: number;
  glowColor: string | null;
  showParticles: boolean;
  showHalo: boolean;
}

export const RARITY_BASE_STYLES: Readonly<Record<"N" | "R" | "SR" | "SSR" | "UR", RarityBaseStyle>> = {
  N: { color: "#d8d3c8", segments: 32, glowColor: null, showParticles: false, showHalo: false },
  R: { color: "#c7d5ee", segments: 32, glowColor: "#4488ff", showParticles: false, showHalo: false },
  SR: { color: "#b8cce8", segments: 6, glowColor: "#66aaff", showParticles: true, showHalo: false },
  SSR: { color: "#d7bd66", segments: 8, glowColor: "#ffcc44", showParticles: true, showHalo: false },
  UR: { color: "#c6a4dd", segments: 8, glowColor: "#cc66ff", showParticles: true, showHalo: true },
};

/** Any other rarity, including the custom figures' "LOCAL", is drawn like "N". */
export function rarityBaseStyle(rarity: string | undefined): RarityBaseStyle {
  return Object.hasOwn(RARITY_BASE_STYLES, rarity ?? "") ? RARITY_BASE_STYLES[rarity as keyof typeof RARITY_BASE_STYLES] : RARITY_BASE_STYLES.N;
}

/** The classic base's body: the rarity colour washed toward a warm white. */
export function classicBaseBodyColor(style: RarityBaseStyle): Color {
  return blendToward(new Color(style.color), BASE_HIGHLIGHT, 0.45);
}

/** A model base's diffuse colour: its own colour (or a pale stone) washed toward a warm white. */
export function modelBaseColor(source: Color | null): Color {
  return blendToward(source ?? new Color("#f4f1ea"), BASE_HIGHLIGHT, 0.38);
}

/** The glow ring of a "UR" base runs through every hue once in 10 seconds. */
export function ultraRareRingHue(seconds: number): number {
  return (((0.1 * seconds) % 1) + 1) % 1;
}

export interface ClassicRoundBaseSize {
  height: number;
  topRadius: number;
  bottomRadius: number;
  /** Centre of the body, so that its top face lies at BASE_TOP_Y. */
  bodyY: number;
  sheenRadius: number;
  sheenHeight: number;
  sheenY: number;
  ringRadius: number;
  ringTube: number;
  ringY: number;
  sparkleCube: number;
  sparkleY: number;
  haloRadius: number;
  haloTube: number;
  haloY: number;
}

export function classicRoundBaseSize(u: number, m: number): ClassicRoundBaseSize {
  const height = Math.max(0.08 * u, 0.06);
  const topRadius = 0.46 * u * m;
  return {
    height,
    topRadius,
    bottomRadius: 0.5 * u * m,
    bodyY: BASE_TOP_Y - height / 2,
    sheenRadius: 0.92 * topRadius,
    sheenHeight: 0.12 * 0.35 * height,
    sheenY: BASE_TOP_Y + 0.002,
    ringRadius: 0.5 * u * m,
    ringTube: Math.max(0.012 * u, 0.006),
    ringY: BASE_TOP_Y + 0.01,
    sparkleCube: 0.9 * u,
    sparkleY: BASE_TOP_Y + 0.2 * u,
    haloRadius: 0.56 * u * m,
    haloTube: Math.max(0.014 * u, 0.008),
    haloY: BASE_TOP_Y + 0.03,
  };
}

export interface ProceduralBaseSize {
  width: number;
  depth: number;
  height: number;
  centreY: number;
}

/** The plinth, the acrylic disc and the wooden stage share one footprint. */
export function proceduralBaseSize(u: number, m: number): ProceduralBaseSize {
  const height = Math.max(0.09 * u, 0.06);
  return { width: 0.95 * u * m, depth: 0.85 * u * m, height, centreY: BASE_TOP_Y - height / 2 };
}

/** The footprint (larger of x and z size) a model base is scaled to; 0 for an id that is not a model base. */
export function modelBaseFootprint(baseId: string, u: number, m: number): number {
  const config = MODEL_BASE_CONFIGS[baseId];
  return config === undefined ? 0 : u * 1.02 * m * config.displayScale;
}
