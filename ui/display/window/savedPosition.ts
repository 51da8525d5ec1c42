// Where the display window was last left, kept by the core in physical pixels.

import { invoke, type Position } from "../../platform";
import { logger } from "../../shared/logger";

export interface PositionStore {
  /** The saved position, or null when none is saved (or the record holds something else). */
  load(): Promise<Position | null>;
  /** Never rejects: a position that cannot be saved is only lost. */
  save(position: Position): Promise<void>;
}

export const savedPosition: PositionStore = {
  async load() {
    const saved = await invoke<unknown>("load_window_position");
    if (!Array.isArray(saved) || saved.length !== 2 || !saved.every(Number.isFinite)) return null;
    const [x, y] = saved as [number, number];
    return { x, y };
  },
  async save({ x, y }) {
    try {
      await invoke("save_window_position", { x, y });
    } catch (error) {
      logger.debug("Failed to save display window position", error);
    }
  },
};
