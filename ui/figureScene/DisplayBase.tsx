// The stand under a figure, chosen by base id. Sizes follow the base unit u = max(5 × scale,
// 0.35) and the figure's clamped base radius multiplier.

import { ClassicRoundBase } from "./ClassicRoundBase";
import { ModelBase } from "./ModelBase";
import { ProceduralBase } from "./ProceduralBase";
import { baseKindOf, baseRadiusMultiplier, baseUnit } from "./logic";

export interface DisplayBaseProps {
  rarity: string | undefined;
  scale: number;
  baseId: string;
  /** The figure's `base_radius`, unclamped. */
  baseRadius: unknown;
}

export function DisplayBase({ rarity, scale, baseId, baseRadius }: DisplayBaseProps) {
  const unit = baseUnit(scale);
  const radiusMultiplier = baseRadiusMultiplier(baseRadius);
  const kind = baseKindOf(baseId);
  switch (kind) {
    case "classic-round":
      return <ClassicRoundBase rarity={rarity} unit={unit} radiusMultiplier={radiusMultiplier} />;
    case "model":
      return <ModelBase baseId={baseId} unit={unit} radiusMultiplier={radiusMultiplier} />;
    case "museum-plinth":
    case "acrylic-disk":
    case "wooden-stage":
      return <ProceduralBase baseId={kind} unit={unit} radiusMultiplier={radiusMultiplier} />;
    case "none":
    case "unknown":
      return null;
  }
}
