// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { WindowRect } from "../../platform";
import { logger } from "../../shared/logger";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";
import { fakeDisplayWindow } from "./fakeDisplayWindow";
import { useInputRegion } from "./inputRegion";
import { useWindowInputRegion } from "./useWindowInputRegion";

const FIGURE: WindowRect[] = [{ x: 80, y: 40, width: 100, height: 240 }];
const TURNED: WindowRect[] = [{ x: 70, y: 40, width: 120, height: 240 }];
const TURNED_MORE: WindowRect[] = [{ x: 60, y: 40, width: 140, height: 240 }];

/** A display window whose region requests are answered only when the test says so. */
function windowAnsweringByHand() {
  const { window } = fakeDisplayWindow({ position: { x: 0, y: 0 }, size: { width: 264, height: 330 } });
  const sent: (WindowRect[] | null)[] = [];
  const answers: { resolve(): void; reject(error: Error): void }[] = [];
  window.setWindowInputRegion = vi.fn(
    (region: WindowRect[] | null) =>
      new Promise<void>((resolve, reject) => {
        sent.push(region);
        answers.push({ resolve, reject });
      }),
  );
  const answer = async (error?: Error) => {
    const next = answers.shift();
    await act(async () => (error === undefined ? next?.resolve() : next?.reject(error)));
  };
  return { window, sent, answer };
}

const press = (type: "mousedown" | "mouseup" | "mousemove", buttons: number) =>
  act(() => void window.dispatchEvent(new MouseEvent(type, { buttons, bubbles: true })));

beforeEach(() => {
  useSettingsStore.setState({ ...initialSettingsState(), displayClickThrough: true });
  useInputRegion.setState({ coverage: null, pressed: false, menuOpen: false, applied: null });
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe("useWindowInputRegion", () => {
  it("asks for nothing while the window takes the whole mouse anyway", async () => {
    const { window, sent } = windowAnsweringByHand();
    useSettingsStore.setState({ displayClickThrough: false });
    renderHook(() => useWindowInputRegion(window));
    act(() => useInputRegion.setState({ coverage: FIGURE }));
    await act(async () => {});
    expect(sent).toEqual([]);
  });

  it("sends the coverage, and after a burst of reads only the latest once the window has answered", async () => {
    const { window, sent, answer } = windowAnsweringByHand();
    renderHook(() => useWindowInputRegion(window));
    act(() => useInputRegion.setState({ coverage: FIGURE }));
    act(() => useInputRegion.setState({ coverage: TURNED }));
    act(() => useInputRegion.setState({ coverage: TURNED_MORE }));
    expect(sent).toEqual([FIGURE]);
    await answer();
    expect(sent).toEqual([FIGURE, TURNED_MORE]);
    await answer();
    expect(useInputRegion.getState().applied).toEqual(TURNED_MORE);
    // The same region again costs no call.
    act(() => useInputRegion.setState({ coverage: [...TURNED_MORE] }));
    await act(async () => {});
    expect(sent).toHaveLength(2);
  });

  it("gives the whole window the mouse while a button is held, the menu is open or the setting is off", async () => {
    const { window, sent, answer } = windowAnsweringByHand();
    renderHook(() => useWindowInputRegion(window));
    act(() => useInputRegion.setState({ coverage: FIGURE }));
    await answer();

    press("mousedown", 1);
    expect(sent.at(-1)).toBeNull();
    await answer();
    // The window system carried the window and swallowed the release: the next move without a button ends the hold.
    press("mousemove", 0);
    expect(sent.at(-1)).toEqual(FIGURE);
    await answer();

    act(() => useInputRegion.setState({ menuOpen: true }));
    expect(sent.at(-1)).toBeNull();
    await answer();
    act(() => useInputRegion.setState({ menuOpen: false }));
    await answer();

    act(() => useSettingsStore.setState({ displayClickThrough: false }));
    expect(sent).toEqual([FIGURE, null, FIGURE, null, FIGURE, null]);
  });

  it("sends the region wanted while a refused one was on its way", async () => {
    const { window, sent, answer } = windowAnsweringByHand();
    vi.spyOn(logger, "error").mockImplementation(() => {});
    renderHook(() => useWindowInputRegion(window));
    act(() => useInputRegion.setState({ coverage: FIGURE }));
    await answer();
    act(() => useInputRegion.setState({ coverage: TURNED }));
    act(() => useSettingsStore.setState({ displayClickThrough: false }));
    await answer(new Error("refused"));
    // The window still has the figure's region, which click-through off no longer wants.
    expect(sent).toEqual([FIGURE, TURNED, null]);
    await answer();
    expect(useInputRegion.getState().applied).toBeNull();
  });

  it("takes the whole window while the picture covers nothing", async () => {
    const { window, sent, answer } = windowAnsweringByHand();
    renderHook(() => useWindowInputRegion(window));
    act(() => useInputRegion.setState({ coverage: FIGURE }));
    await answer();
    act(() => useInputRegion.setState({ coverage: [] }));
    expect(sent).toEqual([FIGURE, null]);
  });

  it("after a refused request says so once and tries again with the next change", async () => {
    const error = vi.spyOn(logger, "error").mockImplementation(() => {});
    const { window, sent, answer } = windowAnsweringByHand();
    renderHook(() => useWindowInputRegion(window));
    act(() => useInputRegion.setState({ coverage: FIGURE }));
    await answer(new Error("refused"));
    expect(useInputRegion.getState().applied).toBeNull();
    act(() => useInputRegion.setState({ coverage: TURNED }));
    await answer(new Error("refused again"));
    act(() => useInputRegion.setState({ coverage: TURNED_MORE }));
    expect(sent).toEqual([FIGURE, TURNED, TURNED_MORE]);
    await answer();
    expect(useInputRegion.getState().applied).toEqual(TURNED_MORE);
    expect(error).toHaveBeenCalledTimes(1);
  });
});
