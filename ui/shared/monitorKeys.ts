// The name each monitor is remembered and chosen by: the desktop's own for it, or its order where the
// desktop gives none (the settings screen then calls it "Monitor 2" in the user's language).

import type { MonitorInfo } from "../platform";

export interface KeyedMonitor {
  key: string;
  monitor: MonitorInfo;
}

/** Whether a key is one given by order, for a monitor the desktop gave no name. */
export function orderOfUnnamed(key: string): number | null {
  const match = /^#(\d+)$/.exec(key);
  return match === null ? null : Number(match[1]);
}

export function keyedMonitors(monitors: readonly MonitorInfo[]): KeyedMonitor[] {
  return monitors.map((monitor, index) => ({ key: monitor.name || `#${index + 1}`, monitor }));
}
