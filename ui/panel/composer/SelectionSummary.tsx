// The highlighted box under the heading: how many figures share the showcase.

import { useTexts } from "../useTexts";
import { fillText } from "../../text";

export interface SelectionSummaryProps {
  /** Figures in the showcase. */
  count: number;
}

export function SelectionSummary({ count }: SelectionSummaryProps) {
  const c = useTexts().composer;
  return (
    <div className="composer-selection" data-testid="composer-selection">
      <span className="composer-selection__count" aria-hidden="true">
        {count}
      </span>
      <div className="composer-selection__text">
        <strong className="composer-selection__title">{c.multiShowcase}</strong>
        <span className="composer-selection__detail">{fillText(c.selectedCount, { count })}</span>
      </div>
    </div>
  );
}
