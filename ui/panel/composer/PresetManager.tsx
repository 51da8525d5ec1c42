// The user's saved arrangements: a name field that saves the current one, then each preset with
// what it holds and the buttons that put it on show or remove it.

import { useState, type FormEvent } from "react";
import { ComposerBlock } from "./ComposerBlock";
import { presetSummary } from "./presetSummary";
import { useTexts } from "../useTexts";
import { useSettingsStore } from "../../state";

export function PresetManager() {
  const t = useTexts();
  const c = t.composer;
  const presets = useSettingsStore((state) => state.savedPresets);
  const savePreset = useSettingsStore((state) => state.savePreset);
  const applyPreset = useSettingsStore((state) => state.applyPreset);
  const deletePreset = useSettingsStore((state) => state.deletePreset);
  const [name, setName] = useState("");
  const trimmed = name.trim();

  // A blank name is not saved: the button is disabled then, and Enter does nothing either.
  const save = (event: FormEvent) => {
    event.preventDefault();
    if (trimmed === "") return;
    savePreset(trimmed);
    setName("");
  };

  return (
    <ComposerBlock title={c.presets}>
      <form className="composer-presets__form" onSubmit={save}>
        <input
          className="composer-presets__field"
          type="text"
          value={name}
          placeholder={c.presetPlaceholder}
          aria-label={c.presetPlaceholder}
          onChange={(event) => setName(event.target.value)}
        />
        <button type="submit" className="pill-button pill-button--filled composer-presets__save" disabled={trimmed === ""}>
          {t.actions.save}
        </button>
      </form>
      {presets.length === 0 ? (
        <p className="composer-presets__empty">{c.noPresets}</p>
      ) : (
        <ul className="composer-presets__list">
          {presets.map((preset, index) => (
            // Ids come from the save's millisecond, so the position keeps two saves in one apart.
            <li key={`${index}-${preset.id}`} className="composer-preset">
              <span className="composer-preset__text">
                <span className="composer-preset__name">{preset.name}</span>
                <span className="composer-preset__summary">{presetSummary(preset, c)}</span>
              </span>
              <button type="button" className="pill-button" onClick={() => applyPreset(index)}>
                {t.actions.apply}
              </button>
              <button type="button" className="pill-button pill-button--quiet composer-preset__delete" onClick={() => deletePreset(index)}>
                {t.actions.delete}
              </button>
            </li>
          ))}
        </ul>
      )}
    </ComposerBlock>
  );
}
