// Where the display case was left on each monitor, kept by the core (see placeAmongMonitors).

import { invoke, type Position } from "../../platform";
import { logger } from "../../shared/logger";
import type { MonitorPlaces } from "../logic";

export interface MonitorPlaceStore {
  /** Never rejects: places that cannot be read are none. */
  load(): Promise<MonitorPlaces>;
  /** The case's corner from the corner of the monitor `key`; never rejects. */
  save(key: string, offset: Position): Promise<void>;
}

const NO_PLACES: MonitorPlaces = { home: null, places: {} };

export const monitorPlaceStore: MonitorPlaceStore = {
  async load() {
    try {
      // The core hands on only well-formed places.
      return (await invoke<MonitorPlaces>("load_monitor_places")) ?? NO_PLACES;
    } catch (error) {
      logger.debug("Failed to load display window places by monitor", error);
      return NO_PLACES;
    }
  },
  async save(key, { x, y }) {
    try {
      await invoke("save_monitor_place", { monitor: key, x, y });
    } catch (error) {
      logger.debug("Failed to save display window place on its monitor", error);
    }
  },
};
