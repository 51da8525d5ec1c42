// The showcase arrangement's edits, each a pure function from the current settings to the fields
// it changes: membership, layout, themes, presets, the random arrangement and the view reset.

import {
  BLANK_PRESET_NAME_PREFIX,
  LAYOUT_STAGE_SCALES,
  MAX_SAVED_PRESETS,
  MAX_SHOWCASE_FIGURES,
  SCALE_DEFAULT,
  SHOWCASE_LAYOUTS,
  SHOWCASE_SCALE_SETTINGS_VERSION,
  SHOWCASE_STAGE_OFFSET_Y,
  SHOWCASE_WINDOW_SIZE_DEFAULT,
  SINGLE_STAGE_OFFSET_Y,
  SINGLE_WINDOW_SIZE_DEFAULT,
} from "./settingsDefaults";
import {
  backgroundFieldsOf,
  knownShowcaseIds,
  layoutRule,
  showcaseBaseRule,
  stageScaleForLayout,
  validateBackdrop,
} from "./settingsRules";
import type { SavedPreset, SettingsFields, SettingsPatch, ShowcaseLayoutId } from "./settingsTypes";
import type { Catalogue, DisplayFigure } from "../catalogue";

/** Per-figure offsets, turns and scales belong to one arrangement; a new arrangement starts clean. */
function emptyFigureMaps(): Pick<SettingsFields, "showcaseFigureOffsets" | "showcaseFigureRotations" | "showcaseFigureScales"> {
  return { showcaseFigureOffsets: {}, showcaseFigureRotations: {}, showcaseFigureScales: {} };
}

function currentPetPatch(figure: DisplayFigure | undefined): SettingsPatch {
  return figure === undefined ? {} : { currentPet: figure };
}

/** A new member list; the layout is checked again and a changed layout starts from its own scale. */
function membershipPatch(state: SettingsFields, ids: string[]): SettingsPatch {
  const layout = layoutRule(state.showcaseLayoutId, ids.length);
  if (layout === state.showcaseLayoutId) return { showcasePetIds: ids };
  return {
    showcasePetIds: ids,
    showcaseLayoutId: layout,
    showcaseStageScale: stageScaleForLayout(state.showcaseStageScalesByLayout, layout),
    ...emptyFigureMaps(),
  };
}

export function replaceShowcaseFigures(state: SettingsFields, ids: readonly unknown[], catalogue: Catalogue): SettingsPatch {
  const known = knownShowcaseIds(catalogue, ids);
  return membershipPatch(state, known.length > 0 ? known : [...catalogue.defaultShowcaseFigureIds]);
}

/** Adds or removes one figure; undefined when the toggle is refused (unknown id, last member). */
export function toggleShowcaseFigure(state: SettingsFields, id: string, catalogue: Catalogue): SettingsPatch | undefined {
  if (!catalogue.isKnownFigure(id)) return undefined;
  const members = state.showcasePetIds;
  const isMember = members.includes(id);
  if (isMember && members.length === 1) return undefined;
  const next = isMember ? members.filter((member) => member !== id) : [...members, id].slice(0, MAX_SHOWCASE_FIGURES);
  const patch = membershipPatch(state, next);
  if (next.length > 1) patch.displayMode = "showcase";
  return patch;
}

export function changeShowcaseLayout(state: SettingsFields, layout: string): SettingsPatch {
  const chosen = layoutRule(layout, state.showcasePetIds.length);
  return {
    showcaseLayoutId: chosen,
    showcaseStageScale: stageScaleForLayout(state.showcaseStageScalesByLayout, chosen),
    showcaseScaleSettingsVersion: SHOWCASE_SCALE_SETTINGS_VERSION,
    ...emptyFigureMaps(),
  };
}

export function applyThemeEdit(state: SettingsFields, themeId: string, catalogue: Catalogue): SettingsPatch {
  const theme = catalogue.themeById(themeId);
  const figures = theme.figureIds.slice(0, MAX_SHOWCASE_FIGURES);
  const several = figures.length > 1;
  const base = several ? "mixed-rounds" : theme.baseId;
  const background = backgroundFieldsOf(catalogue, theme.backdropId);
  const firstFigure = figures[0] === undefined ? undefined : catalogue.displayFigureForCatalogueId(figures[0]);
  return {
    showcaseLayoutId: "hero-steps",
    showcaseStageScale: stageScaleForLayout(state.showcaseStageScalesByLayout, "hero-steps"),
    themeId: theme.id,
    displayMode: several ? "showcase" : "single",
    showcasePetIds: figures,
    ...emptyFigureMaps(),
    baseId: base,
    showcaseBaseId: base,
    showcaseBackdropId: background.backdropId,
    ...background,
    ...currentPetPatch(firstFigure),
  };
}

/** The name a new preset gets: the trimmed text, or a numbered default when that is blank. */
export function presetName(name: string, existingCount: number): string {
  const trimmed = name.trim();
  return trimmed !== "" ? trimmed : `${BLANK_PRESET_NAME_PREFIX}${existingCount + 1}`;
}

/** Appends the current arrangement; with the list full the new preset is discarded. */
export function savePresetEdit(state: SettingsFields, name: string, now: number): SettingsPatch {
  const preset: SavedPreset = {
    id: `preset-${now}`,
    name: presetName(name, state.savedPresets.length),
    showcasePetIds: [...state.showcasePetIds],
    showcaseLayoutId: state.showcaseLayoutId,
    showcaseBaseId: state.showcaseBaseId,
    showcaseBackdropId: state.showcaseBackdropId,
  };
  return { savedPresets: [...state.savedPresets, preset].slice(0, MAX_SAVED_PRESETS) };
}

export function deletePresetEdit(state: SettingsFields, index: number): SettingsPatch {
  return { savedPresets: state.savedPresets.filter((_preset, position) => position !== index) };
}

/** Puts a saved arrangement on show; undefined when there is no preset at that position. */
export function applyPresetEdit(state: SettingsFields, index: number, catalogue: Catalogue): SettingsPatch | undefined {
  const preset = state.savedPresets[index];
  if (preset === undefined) return undefined;
  const base = showcaseBaseRule(catalogue, preset.showcaseBaseId);
  const backdropId = validateBackdrop(catalogue, preset.showcaseBackdropId);
  const known = knownShowcaseIds(catalogue, preset.showcasePetIds);
  const figures = known.length > 0 ? known : [...catalogue.defaultShowcaseFigureIds];
  const layout = layoutRule(preset.showcaseLayoutId, figures.length);
  return {
    showcasePetIds: figures,
    showcaseLayoutId: layout,
    showcaseStageScale: stageScaleForLayout(state.showcaseStageScalesByLayout, layout),
    showcaseBaseId: base,
    showcaseBackdropId: backdropId,
    baseId: base,
    ...backgroundFieldsOf(catalogue, backdropId),
    displayMode: "showcase",
  };
}

/** A uniform pick; `random` returns values in [0, 1). Undefined for an empty list. */
function pick<T>(items: readonly T[], random: () => number): T | undefined {
  return items[Math.floor(random() * items.length)];
}

const WIDE_LAYOUTS: readonly ShowcaseLayoutId[] = ["hero-steps", "tiered-rows"];

/** Three to six figures of one multi-figure theme, shuffled, in a layout that fits their number. */
export function randomArrangementEdit(state: SettingsFields, catalogue: Catalogue, random: () => number): SettingsPatch {
  const candidates = catalogue.themes.filter((theme) => theme.figureIds.length > 1);
  // Without a multi-figure theme, the first theme (what an unknown id looks up).
  const theme = pick(candidates, random) ?? catalogue.themeById("");
  const shuffled = [...theme.figureIds].sort(() => random() - 0.5);
  const available = Math.min(MAX_SHOWCASE_FIGURES, shuffled.length);
  const fewest = Math.min(3, available);
  const count = available <= fewest ? available : fewest + Math.floor(random() * (available - fewest + 1));
  const figures = shuffled.slice(0, count);
  const layout = pick(count >= 5 ? WIDE_LAYOUTS : SHOWCASE_LAYOUTS, random) ?? "hero-steps";
  const background = backgroundFieldsOf(catalogue, theme.backdropId);
  const firstFigure = figures[0] === undefined ? undefined : catalogue.displayFigureForCatalogueId(figures[0]);
  return {
    themeId: "custom-random",
    displayMode: "showcase",
    showcasePetIds: figures,
    showcaseLayoutId: layout,
    showcaseStageScale: stageScaleForLayout(state.showcaseStageScalesByLayout, layout),
    showcaseScaleSettingsVersion: SHOWCASE_SCALE_SETTINGS_VERSION,
    ...emptyFigureMaps(),
    baseId: "mixed-rounds",
    showcaseBaseId: "mixed-rounds",
    showcaseBackdropId: background.backdropId,
    ...background,
    ...currentPetPatch(firstFigure),
  };
}

/** Back to the default framing of the mode on show. */
export function viewResetEdit(state: SettingsFields, now: number): SettingsPatch {
  const common: SettingsPatch = { scale: SCALE_DEFAULT, stageOffsetX: 0, ...emptyFigureMaps(), viewResetNonce: now };
  if (state.displayMode === "single") {
    return { ...common, stageOffsetY: SINGLE_STAGE_OFFSET_Y, singleWindowSize: SINGLE_WINDOW_SIZE_DEFAULT };
  }
  const heroStepsScale = LAYOUT_STAGE_SCALES["hero-steps"];
  return {
    ...common,
    stageOffsetY: SHOWCASE_STAGE_OFFSET_Y,
    showcaseWindowSize: SHOWCASE_WINDOW_SIZE_DEFAULT,
    showcaseLayoutId: "hero-steps",
    showcaseStageScale: heroStepsScale,
    showcaseStageScalesByLayout: { ...state.showcaseStageScalesByLayout, "hero-steps": heroStepsScale },
  };
}
