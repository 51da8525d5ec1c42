// The choices of the "Show on" row: wherever the case is left, then each monitor by its name, and the
// chosen one, marked, while it is not plugged in, so the choice stays in sight.

import type { SegmentedOption } from "../controls/SegmentedChoice";
import type { MonitorInfo } from "../../platform";
import { keyedMonitors, orderOfUnnamed } from "../../shared/monitorKeys";
import { fillText, type TextTable } from "../../text";

/** The value of "Where I leave it": no monitor's key is empty. */
export const WHERE_LEFT = "";

export function showOnOptions(monitors: readonly MonitorInfo[], chosen: string | null, texts: TextTable["showOn"]): SegmentedOption<string>[] {
  const nameOf = (key: string) => {
    const order = orderOfUnnamed(key);
    return order === null ? key : fillText(texts.unnamed, { number: order });
  };
  const present = keyedMonitors(monitors).map(({ key }) => ({ value: key, label: nameOf(key) }));
  const missing = chosen !== null && !present.some((option) => option.value === chosen);
  return [
    { value: WHERE_LEFT, label: texts.whereLeft },
    ...present,
    ...(missing ? [{ value: chosen, label: fillText(texts.absent, { name: nameOf(chosen) }) }] : []),
  ];
}
