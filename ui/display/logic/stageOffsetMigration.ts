// Older versions kept the stage raised or nudged by a handful of fixed offsets that no longer fit
// the fitted stage. Once per record, an offset still close to one of them is replaced by the
// current default of the mode; any other offset is the user's own and stays.

import type { DisplayMode } from "../../state";

const LEGACY_STAGE_OFFSETS: readonly (readonly [number, number])[] = [
  [0, 0.22],
  [0, 0.36],
  [0, 0.18],
  [0, 0.15],
  [0.08, 0.06],
  [0, 0.04],
  [-0.08, 0.02],
  [-0.08, 0.14],
];

/** How close (strictly, on both axes) an offset must be to a legacy one to count as it. */
const LEGACY_TOLERANCE = 0.03;

const MIGRATED_OFFSET: Record<DisplayMode, { x: number; y: number }> = {
  single: { x: 0, y: 0.14 },
  showcase: { x: 0, y: 0.04 },
};

export type StageOffsetMigration =
  | { kind: "done" }
  | { kind: "markOnly" }
  | { kind: "replace"; offset: { x: number; y: number } };

export function migrateStageOffset(version: number, x: number, y: number, mode: DisplayMode): StageOffsetMigration {
  if (version >= 1) return { kind: "done" };
  const legacy = LEGACY_STAGE_OFFSETS.some(
    ([lx, ly]) => Math.abs(x - lx) < LEGACY_TOLERANCE && Math.abs(y - ly) < LEGACY_TOLERANCE,
  );
  return legacy ? { kind: "replace", offset: MIGRATED_OFFSET[mode] } : { kind: "markOnly" };
}
