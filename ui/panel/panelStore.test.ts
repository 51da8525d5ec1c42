import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { SERIES_CHOICE_HOLD_MS, usePanelStore } from "./panelStore";

describe("the series bar's highlight", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    usePanelStore.setState({ activeSeries: "tesso", seriesChoiceHeldUntil: 0 });
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it("follows scrolling", () => {
    usePanelStore.getState().trackSeries("cityMuse");
    expect(usePanelStore.getState().activeSeries).toBe("cityMuse");
  });

  it("stays on a chosen series while the scroll there passes others", () => {
    const panel = usePanelStore.getState();
    panel.chooseSeries("abyssalReverie");
    panel.trackSeries("tesso");
    panel.trackSeries("tinyOrbit");
    expect(usePanelStore.getState().activeSeries).toBe("abyssalReverie");
    // Arriving ends the hold: the next scroll is the user's own.
    panel.trackSeries("abyssalReverie");
    panel.trackSeries("tinyOrbit");
    expect(usePanelStore.getState().activeSeries).toBe("tinyOrbit");
  });

  it("gives way to scrolling once the hold has passed", () => {
    usePanelStore.getState().chooseSeries("cityMuse");
    vi.advanceTimersByTime(SERIES_CHOICE_HOLD_MS + 1);
    usePanelStore.getState().trackSeries("mooncloudDrifters");
    expect(usePanelStore.getState().activeSeries).toBe("mooncloudDrifters");
  });
});
