// The name each monitor is remembered and chosen by: the desktop's own for it, or its order where the
// desktop gives none (the settings screen then calls it "Monitor 2" in the user's language).

export interface KeyedMonitor<M extends { name: string }> {
  key: string;
  monitor: M;
}

/** The order of a monitor the desktop gave no name, from its key; null for a named one. */
export function orderOfUnnamed(key: string): number | null {
  const match = /^#(\d+)$/.exec(key);
  return match === null ? null : Number(match[1]);
}

export function keyedMonitors<M extends { name: string }>(monitors: readonly M[]): KeyedMonitor<M>[] {
  return monitors.map((monitor, index) => ({ key: monitor.name || `#${index + 1}`, monitor }));
}
