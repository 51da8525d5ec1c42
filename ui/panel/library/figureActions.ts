// What the library's buttons do once an asset is ready: put a figure or a base on the desktop.
// Downloads are started by the caller; these run only for ready assets.

import { showDisplayWindow } from "../displayWindow";
import {
  displayFigureFromCustomRecord,
  localizeFigure,
  type CatalogueFigure,
  type CustomFigureRecord,
  type DisplayFigure,
} from "../../catalogue";
import { invoke } from "../../platform";
import { useSettingsStore } from "../../state";
import { playClick } from "../../shared/sounds";
import type { Language } from "../../text";

function clickSound(): void {
  playClick({ enabled: useSettingsStore.getState().soundEnabled });
}

function showSingle(figure: DisplayFigure): Promise<void> {
  const settings = useSettingsStore.getState();
  settings.setCurrentPet(figure);
  settings.setDisplayMode("single");
  return showDisplayWindow();
}

/** A downloaded figure is drawn from the cache; the catalogue path stays the fallback. */
async function modelPathOf(figure: CatalogueFigure): Promise<string> {
  if (figure.delivery === "bundled") return figure.model_path;
  const local = await invoke<unknown>("get_local_model_path", { petId: figure.id }).catch(() => null);
  return typeof local === "string" && local !== "" ? local : figure.model_path;
}

export async function showCatalogueFigure(figure: CatalogueFigure, language: Language): Promise<void> {
  clickSound();
  const localized = localizeFigure(figure, language);
  await showSingle({
    id: figure.id,
    name: localized.name,
    rarity: figure.rarity,
    modelPath: await modelPathOf(figure),
    animations: figure.animations,
    motions: [],
    displayConfig: figure.display_config,
    ...(localized.description ? { description: localized.description } : {}),
  });
}

export function showCustomFigure(record: CustomFigureRecord): Promise<void> {
  clickSound();
  return showSingle(displayFigureFromCustomRecord(record));
}

export function showBase(baseId: string): Promise<void> {
  clickSound();
  const settings = useSettingsStore.getState();
  settings.setSingleBaseId(baseId);
  settings.setDisplayMode("single");
  return showDisplayWindow();
}
