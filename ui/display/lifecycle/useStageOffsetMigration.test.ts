// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useStageOffsetMigration } from "./useStageOffsetMigration";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";

const offsetAndVersion = () => {
  const { stageOffsetX, stageOffsetY, stageOffsetMigrationVersion } = useSettingsStore.getState();
  return [stageOffsetX, stageOffsetY, stageOffsetMigrationVersion];
};

beforeEach(() => {
  vi.useFakeTimers(); // the store's saves wait on timers that never come due here
  useSettingsStore.setState(initialSettingsState());
});
afterEach(cleanup);

describe("useStageOffsetMigration", () => {
  it("replaces a legacy offset once, when a record that needs it arrives", () => {
    renderHook(() => useStageOffsetMigration("single"));
    expect(offsetAndVersion()).toEqual([0, 0.12, 1]);
    act(() => useSettingsStore.setState({ stageOffsetX: 0.01, stageOffsetY: 0.23, stageOffsetMigrationVersion: 0 }));
    expect(offsetAndVersion()).toEqual([0, 0.14, 1]);
  });

  it("leaves an offset of a migrated record, and only marks an unmigrated one of the user's own", () => {
    useSettingsStore.setState({ stageOffsetX: 0.01, stageOffsetY: 0.23, stageOffsetMigrationVersion: 1 });
    renderHook(() => useStageOffsetMigration("single"));
    expect(offsetAndVersion()).toEqual([0.01, 0.23, 1]);
    act(() => useSettingsStore.setState({ stageOffsetX: 0.5, stageOffsetY: -0.3, stageOffsetMigrationVersion: 0 }));
    expect(offsetAndVersion()).toEqual([0.5, -0.3, 1]);
  });

  it("uses the showcase's default in the showcase", () => {
    useSettingsStore.setState({ stageOffsetX: -0.08, stageOffsetY: 0.14, stageOffsetMigrationVersion: 0 });
    renderHook(() => useStageOffsetMigration("showcase"));
    expect(offsetAndVersion()).toEqual([0, 0.04, 1]);
  });
});
