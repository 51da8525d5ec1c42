// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { MonitorInfo } from "../../platform";

const desktop = vi.hoisted(() => ({ monitors: [] as MonitorInfo[], changed: null as (() => void) | null }));
vi.mock("../../platform", () => ({
  invoke: () => Promise.resolve(null),
  availableMonitors: () => Promise.resolve(desktop.monitors),
  followMonitorChanges: (changed: () => void) => {
    desktop.changed = changed;
    return () => (desktop.changed = null);
  },
}));

import { ShowOnRow } from "./ShowOnRow";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";

function monitor(name: string, x: number): MonitorInfo {
  const size = { width: 1280, height: 900 };
  return { name, position: { x, y: 0 }, size, workArea: { position: { x, y: 0 }, size }, scaleFactor: 1 };
}

const choices = () => within(screen.getByRole("radiogroup")).getAllByRole("radio").map((radio) => radio.closest("label")?.textContent);

beforeEach(() => {
  desktop.monitors = [monitor("HDMI-1", 0), monitor("", 1280)];
  useSettingsStore.setState({ ...initialSettingsState(), _saveSettings: vi.fn() });
});
afterEach(cleanup);

describe("the Show on row", () => {
  it.each([
    { language: "en" as const, names: ["Where I leave it", "HDMI-1", "Monitor 2", "RIGHT (not connected)"] },
    { language: "zh" as const, names: ["我放置的位置", "HDMI-1", "显示器 2", "RIGHT（未连接）"] },
  ])("names the monitors, and a chosen one that is unplugged, in $language", async ({ language, names }) => {
    useSettingsStore.setState({ language, showOn: "RIGHT" });
    render(<ShowOnRow />);
    await waitFor(() => expect(choices()).toEqual(names));
  });

  it("chooses a monitor or wherever the case is left, and follows monitors being plugged in", async () => {
    useSettingsStore.setState({ language: "en" });
    render(<ShowOnRow />);
    await waitFor(() => expect(choices()).toHaveLength(3));
    fireEvent.click(screen.getByRole("radio", { name: "Monitor 2" }));
    expect(useSettingsStore.getState().showOn).toBe("#2");
    fireEvent.click(screen.getByRole("radio", { name: "Where I leave it" }));
    expect(useSettingsStore.getState().showOn).toBeNull();

    desktop.monitors = [...desktop.monitors, monitor("DP-3", 2560)];
    act(() => desktop.changed?.());
    await waitFor(() => expect(choices()).toEqual(["Where I leave it", "HDMI-1", "Monitor 2", "DP-3"]));
  });
});
