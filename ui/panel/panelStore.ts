// What the control panel is showing: its section and the library's active series. Neither is
// saved; the panel always opens on the showcase composer.

import { create } from "zustand";
import type { SeriesKey } from "../catalogue";

export type PanelSection = "home" | "collection" | "customFigures" | "tutorials" | "settings" | "about";

export interface PanelState {
  section: PanelSection;
  /** The series the series bar highlights. */
  activeSeries: SeriesKey;
  goTo(section: PanelSection): void;
  setActiveSeries(series: SeriesKey): void;
}

export const usePanelStore = create<PanelState>()((set) => ({
  section: "home",
  activeSeries: "tesso",
  goTo: (section) => set({ section }),
  setActiveSeries: (activeSeries) => set({ activeSeries }),
}));
