// The composer's bases: the first three until the user asks for all, each with its colour, name and
// description; the showcase's base is marked. Stands made for one figure are stored as the mixed
// round stands, so after choosing one no base is marked.

import { useId, useState } from "react";
import { ComposerBlock } from "./ComposerBlock";
import { useTexts } from "../useTexts";
import { catalogue, localizeBase } from "../../catalogue";
import { useSettingsStore } from "../../state";
import { fillText } from "../../text";

const FIRST_BASES = 3;

export function BasePicker() {
  const t = useTexts();
  const c = t.composer;
  const language = useSettingsStore((state) => state.language);
  const showcaseBaseId = useSettingsStore((state) => state.showcaseBaseId);
  const setBase = useSettingsStore((state) => state.setShowcaseBaseId);
  const [expanded, setExpanded] = useState(false);
  const listId = useId();
  const bases = catalogue.showcaseComposerBases;
  const shown = expanded ? bases : bases.slice(0, FIRST_BASES);

  const toggle = bases.length > FIRST_BASES && (
    <button
      type="button"
      className="pill-button pill-button--quiet composer-block__action"
      aria-expanded={expanded}
      aria-controls={listId}
      onClick={() => setExpanded(!expanded)}
    >
      {expanded ? t.actions.collapse : fillText(c.showAll, { count: bases.length })}
    </button>
  );

  return (
    <ComposerBlock title={c.bases} action={toggle}>
      <div id={listId} className="composer-bases">
        {shown.map((base) => {
          const localized = localizeBase(base, language);
          return (
            <button
              key={base.id}
              type="button"
              className="composer-card composer-base"
              data-base-id={base.id}
              aria-pressed={base.id === showcaseBaseId}
              onClick={() => setBase(base.id)}
            >
              <span className="composer-base__swatch" style={{ background: base.swatch }} aria-hidden="true" />
              <span className="composer-base__text">
                <span className="composer-card__name">{localized.name}</span>
                <span className="composer-card__description">{localized.description}</span>
              </span>
            </button>
          );
        })}
      </div>
    </ComposerBlock>
  );
}
