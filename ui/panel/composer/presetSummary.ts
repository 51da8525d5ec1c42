// The line under a saved preset's name: how many figures it holds and the title of the layout it
// puts them in, the layout read as applying the preset would read it.

import { layoutRule } from "../../state/settingsRules";
import type { SavedPreset } from "../../state";
import { fillText, type TextTable } from "../../text";

export function presetSummary(preset: SavedPreset, composer: TextTable["composer"]): string {
  const count = preset.showcasePetIds.length;
  const layout = layoutRule(preset.showcaseLayoutId, count);
  return fillText(composer.presetSummary, { count, layout: composer.layoutsMeta[layout].title });
}
