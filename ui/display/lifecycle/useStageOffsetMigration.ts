// Replaces a stage offset left from an older version by the mode's current default, once per
// settings record (see stageOffsetMigration). Runs whenever the record this window holds could
// call for it: at start, after every load and on a change of the mode or the offset.

import { useEffect } from "react";
import { useShallow } from "zustand/react/shallow";
import { useSettingsStore, type DisplayMode } from "../../state";
import { migrateStageOffset } from "../logic";

export function useStageOffsetMigration(mode: DisplayMode): void {
  const { version, x, y } = useSettingsStore(
    useShallow((state) => ({ version: state.stageOffsetMigrationVersion, x: state.stageOffsetX, y: state.stageOffsetY })),
  );
  useEffect(() => {
    const migration = migrateStageOffset(version, x, y, mode);
    if (migration.kind === "done") return;
    const settings = useSettingsStore.getState();
    if (migration.kind === "replace") settings.setStageOffset(migration.offset.x, migration.offset.y);
    settings.completeStageOffsetMigration();
  }, [mode, version, x, y]);
}
