// Turns the entries of the catalogue manifest into the interface's records, filling every
// documented default so that screens never meet a missing member.

import type {
  AccessoryBase,
  BackdropMode,
  BackdropOption,
  BaseOption,
  BaseType,
  CatalogueFigure,
  Delivery,
  DisplayConfig,
  ThemePreset,
} from "./types";
import { isJsonObject, isOneOf, optionalNumber, optionalString, stringOr, type JsonObject } from "../shared/jsonValue";

export const DEFAULT_CREATED_AT = "2026-05-01";
/** Shown where the emoji of a figure without one would stand. */
export const DEFAULT_THUMBNAIL_EMOJI = "手办";
export const DEFAULT_ACCENT_COLOR = "#7BC8A8";
export const DEFAULT_BASE_SWATCH = "#D8D3C8";
export const DEFAULT_BACKDROP_SWATCH = "#F7F7F2";

/** Only "downloadable" needs the asset host; anything else, missing or misspelt, is treated as built in. */
export function normalizeDelivery(value: unknown): Delivery {
  return value === "downloadable" ? "downloadable" : "bundled";
}

export function animationsOf(value: unknown): Record<string, string> {
  if (!isJsonObject(value)) return {};
  const animations: Record<string, string> = {};
  for (const [role, clip] of Object.entries(value)) {
    if (typeof clip === "string") animations[role] = clip;
  }
  return animations;
}

export function displayConfigOf(value: unknown): DisplayConfig | null {
  return isJsonObject(value) ? { ...value } : null;
}

export function toCatalogueFigure(entry: JsonObject & { id: string }): CatalogueFigure {
  return {
    id: entry.id,
    name: stringOr(entry.name, entry.id),
    rarity: stringOr(entry.rarity, "N"),
    description: stringOr(entry.description, null),
    model_path: stringOr(entry.model_path, `/models/${entry.id}/model.glb`),
    animations: animationsOf(entry.animations),
    display_config: displayConfigOf(entry.display_config),
    supply_limit: null,
    supply_remaining: null,
    is_active: true,
    created_at: stringOr(entry.created_at, DEFAULT_CREATED_AT),
    is_starter: true,
    thumbnail_emoji: stringOr(entry.thumbnail_emoji, DEFAULT_THUMBNAIL_EMOJI),
    thumbnail_path: optionalString(entry.thumbnail_path),
    accent_color: stringOr(entry.accent_color, DEFAULT_ACCENT_COLOR),
    delivery: normalizeDelivery(entry.delivery),
    download_path: optionalString(entry.download_path),
    asset_version: optionalString(entry.asset_version),
    sha256: optionalString(entry.sha256),
    bytes: optionalNumber(entry.bytes),
  };
}

const BASE_TYPES: readonly BaseType[] = ["none", "procedural", "model"];

export function toBaseOption(entry: JsonObject & { id: string }): BaseOption {
  const type = isOneOf(BASE_TYPES, entry.type) ? entry.type : "none";
  return {
    id: entry.id,
    name: stringOr(entry.name, entry.id),
    description: stringOr(entry.description, ""),
    swatch: stringOr(entry.swatch, DEFAULT_BASE_SWATCH),
    type,
    modelPath: optionalString(entry.model_path),
    delivery: normalizeDelivery(entry.delivery),
    downloadPath: optionalString(entry.download_path),
    assetVersion: optionalString(entry.asset_version),
    sha256: optionalString(entry.sha256),
    bytes: optionalNumber(entry.bytes),
  };
}

const BACKDROP_MODES: readonly BackdropMode[] = ["transparent", "gradient", "solid"];

export function toBackdropOption(entry: JsonObject & { id: string }): BackdropOption {
  const color = optionalString(entry.color);
  const gradientFrom = optionalString(entry.gradientFrom);
  return {
    id: entry.id,
    name: stringOr(entry.name, entry.id),
    description: stringOr(entry.description, ""),
    mode: isOneOf(BACKDROP_MODES, entry.type) ? entry.type : "transparent",
    color,
    gradientFrom,
    gradientTo: optionalString(entry.gradientTo),
    swatch: optionalString(entry.swatch) ?? color ?? gradientFrom ?? DEFAULT_BACKDROP_SWATCH,
  };
}

export function toThemePreset(entry: JsonObject & { id: string }): ThemePreset {
  const figures = Array.isArray(entry.figures) ? entry.figures : [];
  return {
    id: entry.id,
    name: stringOr(entry.name, entry.id),
    description: stringOr(entry.description, ""),
    // A member that is not a text becomes "", which names no figure, so the theme is dropped.
    figureIds: figures.map((id) => stringOr(id, "")),
    baseId: stringOr(entry.base, ""),
    backdropId: stringOr(entry.backdrop, ""),
  };
}

export function toAccessoryBase(entry: JsonObject & { id: string }): AccessoryBase {
  return {
    id: entry.id,
    seriesId: stringOr(entry.series_id, ""),
    name: stringOr(entry.name, entry.id),
    description: stringOr(entry.description, ""),
    kind: stringOr(entry.kind, "base"),
    imagePath: optionalString(entry.image_path),
    swatch: optionalString(entry.swatch),
    modelBaseId: optionalString(entry.model_base_id),
    downloadPath: optionalString(entry.download_path),
    assetVersion: optionalString(entry.asset_version),
    sha256: optionalString(entry.sha256),
    bytes: optionalNumber(entry.bytes),
  };
}
