// The button of a figure or base card (and of the detail dialog): labelled by the asset's
// availability, and while downloading a progress bar showing the percentage.

import { progressBackground, type Availability } from "./availability";
import { useTexts } from "../useTexts";
import { fillText } from "../../text";

export interface AssetActionButtonProps {
  availability: Availability;
  /** Whole percentage, used while downloading. */
  percent: number;
  onClick(): void;
  /** Replaces the label of a ready asset. */
  readyLabel?: string;
  wide?: boolean;
}

export function AssetActionButton({ availability, percent, onClick, readyLabel, wide = false }: AssetActionButtonProps) {
  const t = useTexts();
  const downloading = availability === "downloading";
  const label = downloading
    ? fillText(t.collection.downloadPercent, { percent })
    : availability === "ready" && readyLabel !== undefined
      ? readyLabel
      : t.assetAction[availability];
  return (
    <button
      type="button"
      className={`asset-action asset-action--${availability}${wide ? " asset-action--wide" : ""}`}
      data-availability={availability}
      disabled={downloading}
      style={downloading ? { background: progressBackground(percent) } : undefined}
      onClick={(event) => {
        event.stopPropagation();
        onClick();
      }}
    >
      {label}
    </button>
  );
}
