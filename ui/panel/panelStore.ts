// What the control panel is showing: its section and the library's active series. Neither is
// saved; the panel always opens on the showcase composer.

import { create } from "zustand";
import type { SeriesKey } from "../catalogue";

export type PanelSection = "home" | "collection" | "customFigures" | "tutorials" | "settings" | "about";

/**
 * After the user picks a series the library scrolls there smoothly; for this long the sections it
 * passes on the way do not take the highlight from the chosen one.
 */
export const SERIES_CHOICE_HOLD_MS = 1000;

export interface PanelState {
  section: PanelSection;
  /** The series the series bar highlights. */
  activeSeries: SeriesKey;
  /** Until when (performance.now()) the user's choice of series outranks the tracked one. */
  seriesChoiceHeldUntil: number;
  goTo(section: PanelSection): void;
  /** The user picked a series in the series bar. */
  chooseSeries(series: SeriesKey): void;
  /** Scrolling brought a series to the anchor line. */
  trackSeries(series: SeriesKey): void;
}

export const usePanelStore = create<PanelState>()((set, get) => ({
  section: "home",
  activeSeries: "tesso",
  seriesChoiceHeldUntil: 0,
  goTo: (section) => set({ section }),
  chooseSeries: (activeSeries) => set({ activeSeries, seriesChoiceHeldUntil: performance.now() + SERIES_CHOICE_HOLD_MS }),
  trackSeries: (series) => {
    if (series !== get().activeSeries && performance.now() < get().seriesChoiceHeldUntil) return;
    set({ activeSeries: series, seriesChoiceHeldUntil: 0 });
  },
}));
