// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { DisplayMode } from "../../state";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";
import { fakeDisplayWindow, fakePositionStore } from "./fakeDisplayWindow";
import { useWindowPlacement } from "./useWindowPlacement";

// Where the core shows the window at start: the saved place, at its own first size.
const SAVED = { x: 1100, y: 522 };

function startAtSavedPlace() {
  const desktop = fakeDisplayWindow({ position: SAVED, size: { width: 300, height: 300 } });
  const positions = fakePositionStore(SAVED);
  const hook = renderHook(({ mode }: { mode: DisplayMode }) => useWindowPlacement(desktop.window, mode, positions.store), {
    initialProps: { mode: "single" as DisplayMode },
  });
  return { ...desktop, positions, hook };
}

beforeEach(() => useSettingsStore.setState(initialSettingsState()));
afterEach(cleanup);

describe("useWindowPlacement", () => {
  it("at start takes the mode's size at the saved place without passing through another place", async () => {
    const { screen, positions } = startAtSavedPlace();
    await vi.waitFor(() => expect(screen.size).toEqual({ width: 264, height: 330 }));
    await vi.waitFor(() => expect(screen.moves).toEqual([SAVED]));
    expect(screen.position).toEqual(SAVED);
    expect(positions.saves).toEqual([]);
  });

  it("resizes around the centre when only the factor changes, and places the window again on a mode change", async () => {
    const { screen, hook } = startAtSavedPlace();
    await vi.waitFor(() => expect(screen.moves).toEqual([SAVED]));

    act(() => useSettingsStore.setState({ singleWindowSize: 1.2 }));
    await vi.waitFor(() => expect(screen.size).toEqual({ width: 288, height: 360 }));
    await vi.waitFor(() => expect(screen.position).toEqual({ x: SAVED.x - 12, y: SAVED.y - 15 }));

    hook.rerender({ mode: "showcase" });
    await vi.waitFor(() => expect(screen.size).toEqual({ width: 360, height: 378 }));
    await vi.waitFor(() => expect(screen.position).toEqual(SAVED));
    expect(screen.moves).toEqual([SAVED, { x: SAVED.x - 12, y: SAVED.y - 15 }, SAVED]);
  });

  it("a factor changed while the window is still being placed resizes it around its place, afterwards", async () => {
    const desktop = fakeDisplayWindow({ position: SAVED, size: { width: 300, height: 300 } });
    let answerLoad: (position: typeof SAVED) => void = () => {};
    const positions = { ...fakePositionStore(SAVED).store, load: () => new Promise<typeof SAVED>((resolve) => (answerLoad = resolve)) };
    renderHook(() => useWindowPlacement(desktop.window, "single", positions));
    await vi.waitFor(() => expect(desktop.screen.size).toEqual({ width: 264, height: 330 }));

    act(() => useSettingsStore.setState({ singleWindowSize: 1.2 }));
    answerLoad(SAVED);
    await vi.waitFor(() => expect(desktop.screen.size).toEqual({ width: 288, height: 360 }));
    await vi.waitFor(() => expect(desktop.screen.position).toEqual({ x: SAVED.x - 12, y: SAVED.y - 15 }));
  });
});
