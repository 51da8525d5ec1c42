// A series base in the library: its picture (or its colour), name and description, the
// "active" badge for the base in use, otherwise the action button.

import { AssetActionButton } from "./AssetActionButton";
import type { Availability } from "./availability";
import { Thumbnail } from "./Thumbnail";
import { useTexts } from "../useTexts";

export interface BaseCardProps {
  baseId: string;
  name: string;
  description: string;
  imagePath: string | undefined;
  swatch: string | undefined;
  availability: Availability;
  percent: number;
  selected: boolean;
  onAction(): void;
}

export function BaseCard({ baseId, name, description, imagePath, swatch, availability, percent, selected, onAction }: BaseCardProps) {
  const t = useTexts();
  return (
    <article className={`library-card library-card--base${selected ? " library-card--selected" : ""}`} data-base-id={baseId}>
      <div className="library-card__body library-card__body--static">
        <span className="library-card__media">
          <Thumbnail
            src={imagePath}
            fallback={<span className="library-card__swatch" style={{ background: swatch ?? "var(--surface-soft)" }} />}
          />
          {selected && <span className="badge badge--ink library-card__flag">{t.collection.selected}</span>}
        </span>
        <span className="library-card__name">{name}</span>
        {description && <span className="library-card__description">{description}</span>}
      </div>
      {!selected && <AssetActionButton availability={availability} percent={percent} onClick={onAction} />}
    </article>
  );
}
