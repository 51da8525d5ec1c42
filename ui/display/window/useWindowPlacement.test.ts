// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Position } from "../../platform";
import type { DisplayMode } from "../../state";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";
import { fakeDisplayWindow, fakeMonitorPlaces, fakePositionStore, monitor } from "./fakeDisplayWindow";
import { useWindowPlacement } from "./useWindowPlacement";

const SAVED = { x: 1100, y: 522 };
// How the core makes the window: hidden, at a size and place of no meaning.
const MADE = { position: { x: 0, y: 0 }, size: { width: 1, height: 1 } };

function startAtSavedPlace(saved: typeof SAVED | null = SAVED) {
  const desktop = fakeDisplayWindow(MADE);
  const positions = fakePositionStore(saved);
  const hook = renderHook(({ mode }: { mode: DisplayMode }) => useWindowPlacement(desktop.window, mode, true, positions.store), {
    initialProps: { mode: "single" as DisplayMode },
  });
  return { ...desktop, positions, hook };
}

beforeEach(() => useSettingsStore.setState(initialSettingsState()));
afterEach(cleanup);

describe("useWindowPlacement", () => {
  it.each([
    { name: "the saved place", saved: SAVED, place: SAVED, saves: [] },
    { name: "the default place, which it saves", saved: null, place: { x: 1920 - 264 - 36, y: 1040 - 330 - 48 }, saves: [{ x: 1620, y: 662 }] },
  ])("at start is shown once, already at the mode's size and at $name", async ({ saved, place, saves }) => {
    const { screen, positions } = startAtSavedPlace(saved);
    await vi.waitFor(() => expect(screen.shows).toEqual([{ position: place, size: { width: 264, height: 330 } }]));
    expect(screen.moves).toEqual([place]);
    expect(positions.saves).toEqual(saves);
  });

  it("resizes around the centre when only the factor changes, and places the window again on a mode change without showing it", async () => {
    const { window, screen, hook } = startAtSavedPlace();
    await vi.waitFor(() => expect(screen.shows).toHaveLength(1));
    await window.hideWindow();

    act(() => useSettingsStore.setState({ singleWindowSize: 1.2 }));
    await vi.waitFor(() => expect(screen.size).toEqual({ width: 288, height: 360 }));
    await vi.waitFor(() => expect(screen.position).toEqual({ x: SAVED.x - 12, y: SAVED.y - 15 }));

    hook.rerender({ mode: "showcase" });
    await vi.waitFor(() => expect(screen.size).toEqual({ width: 360, height: 378 }));
    await vi.waitFor(() => expect(screen.position).toEqual(SAVED));
    expect(screen.moves).toEqual([SAVED, { x: SAVED.x - 12, y: SAVED.y - 15 }, SAVED]);
    // Hidden by the user meanwhile: only the first placing shows the window.
    expect(screen.shows).toHaveLength(1);
    expect(screen.visible).toBe(false);
  });

  it("a factor changed while the window is still being placed resizes it around its place, afterwards", async () => {
    const desktop = fakeDisplayWindow(MADE);
    let answerLoad: (position: typeof SAVED) => void = () => {};
    const positions = { ...fakePositionStore(SAVED).store, load: () => new Promise<typeof SAVED>((resolve) => (answerLoad = resolve)) };
    renderHook(() => useWindowPlacement(desktop.window, "single", true, positions));
    // The placing step has started and waits for the saved position.
    await new Promise((resolve) => setTimeout(resolve, 0));

    act(() => useSettingsStore.setState({ singleWindowSize: 1.2 }));
    answerLoad(SAVED);
    await vi.waitFor(() => expect(desktop.screen.size).toEqual({ width: 288, height: 360 }));
    await vi.waitFor(() => expect(desktop.screen.position).toEqual({ x: SAVED.x - 12, y: SAVED.y - 15 }));
    expect(desktop.screen.shows).toEqual([{ position: SAVED, size: { width: 264, height: 330 } }]);
  });

  it.each([
    { name: "off every monitor (its monitor unplugged while hidden) is brought back onto the primary one", at: { x: 2400, y: 300 }, place: { x: 1920 - 264 - 24, y: 300 } },
    { name: "on a monitor stays where it was left, even near the edge", at: { x: 5, y: 5 }, place: { x: 5, y: 5 } },
  ])("a window shown again $name", async ({ at, place }) => {
    const { window, screen, positions } = startAtSavedPlace({ x: 2400, y: 300 });
    screen.monitors.push(monitor(1920, 0, 1920, 1080));
    await vi.waitFor(() => expect(screen.shows).toHaveLength(1));
    screen.monitors.pop();
    screen.position = at;
    positions.saves.length = 0;
    const asked = vi.mocked(window.monitorFromPoint).mock.calls.length;

    document.dispatchEvent(new Event("visibilitychange"));
    // The step has looked for the monitor under the window's centre, and finished.
    await vi.waitFor(() => expect(vi.mocked(window.monitorFromPoint).mock.calls.length).toBeGreaterThan(asked));
    await vi.waitFor(() => expect(screen.position).toEqual(place));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(screen.position).toEqual(place);
    expect(positions.saves).toEqual(at.x === place.x ? [] : [place]);
  });

  it("waits for the stored settings, then shows the window once on the monitor chosen in them", async () => {
    const desktop = fakeDisplayWindow({ ...MADE, monitors: [monitor(0, 0, 1920, 1080, 1, [0, 0, 1920, 1040], "LEFT"), monitor(1920, 0, 1920, 1080, 1, [1920, 0, 1920, 1040], "RIGHT")] });
    const places = fakeMonitorPlaces();
    const hook = renderHook(({ read }: { read: boolean }) => useWindowPlacement(desktop.window, "single", read, fakePositionStore(null).store, places.store), {
      initialProps: { read: false },
    });
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(desktop.screen.moves).toEqual([]);

    act(() => useSettingsStore.setState({ showOn: "RIGHT", singleWindowSize: 1.2 }));
    hook.rerender({ read: true });
    const corner = { x: 1920 + 1920 - 288 - 36, y: 1040 - 360 - 48 };
    await vi.waitFor(() => expect(desktop.screen.shows).toEqual([{ position: corner, size: { width: 288, height: 360 } }]));
    expect(places.kept.home).toBe("RIGHT");
  });

  it.each<{ name: string; home: string; places: Record<string, Position>; kept: Record<string, Position> }>([
    { name: "on its home keeps the new place as its place there", home: "LEFT", places: { LEFT: { x: 1100, y: 522 } }, kept: { LEFT: { x: 1088, y: 507 } } },
    { name: "pushed aside while its home is away keeps nothing there", home: "AWAY", places: { AWAY: { x: 100, y: 100 } }, kept: { AWAY: { x: 100, y: 100 } } },
  ])("a window resized $name", async ({ home, places: start, kept }) => {
    const desktop = fakeDisplayWindow({ ...MADE, monitors: [monitor(0, 0, 1920, 1080, 1, [0, 0, 1920, 1040], "LEFT")] });
    const positions = fakePositionStore(SAVED);
    const places = fakeMonitorPlaces({ home, places: start });
    renderHook(() => useWindowPlacement(desktop.window, "single", true, positions.store, places.store));
    await vi.waitFor(() => expect(desktop.screen.shows).toHaveLength(1));

    act(() => useSettingsStore.setState({ singleWindowSize: 1.2 }));
    const grown = { x: SAVED.x - 12, y: SAVED.y - 15 };
    await vi.waitFor(() => expect(positions.saves.at(-1)).toEqual(grown));
    await vi.waitFor(() => expect(places.kept).toEqual({ home, places: kept }));
  });
});
