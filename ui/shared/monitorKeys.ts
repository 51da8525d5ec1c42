// The name each monitor is remembered and chosen by: the desktop's own for it, or its order where the
// desktop gives none (the settings screen then calls it "Monitor 2" in the user's language). Two
// monitors of one model may share a name (a Wayland compositor names them by model): the later ones
// are told apart by a count, "DELL U2415 (2)".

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
  const seen = new Map<string, number>();
  return monitors.map((monitor, index) => {
    if (monitor.name === "") return { key: `#${index + 1}`, monitor };
    const count = (seen.get(monitor.name) ?? 0) + 1;
    seen.set(monitor.name, count);
    return { key: count === 1 ? monitor.name : `${monitor.name} (${count})`, monitor };
  });
}
