// The list of the user's own figures, as the core's custom figure store holds them, and the
// one-line notice the control panel shows as a banner. A loaded list also becomes the custom
// part of the catalogue, so lookups of the current figure and the showcase find these figures.

import { create } from "zustand";
import { catalogue, type CustomFigureRecord } from "../catalogue";
import { invoke } from "../platform";
import { errorMessageOf } from "../shared/errorMessage";
import { isJsonObject } from "../shared/jsonValue";

export type CustomFigureStatus = "idle" | "loading" | "ready" | "error";

export interface CustomFigureState {
  /** In the core's order (newest import first). */
  figures: CustomFigureRecord[];
  status: CustomFigureStatus;
  error: string | null;
  notice: string | null;
  load(): Promise<void>;
  /** The same as `load`; named for callers that react to a change they made. */
  refresh(): Promise<void>;
  setNotice(notice: string | null): void;
}

/** The records of a `list_custom_figures` reply; anything that is not a record is skipped. */
export function customFigureListOf(reply: unknown): CustomFigureRecord[] {
  if (!Array.isArray(reply)) return [];
  return reply.filter((entry): entry is CustomFigureRecord => isJsonObject(entry) && typeof entry.id === "string");
}

export function fetchCustomFigures(): Promise<CustomFigureRecord[]> {
  return invoke<unknown>("list_custom_figures").then(customFigureListOf);
}

/** Hands a fresh list to the catalogue and the store. */
export function adoptCustomFigures(figures: CustomFigureRecord[]): void {
  catalogue.setCustomFigures(figures);
  useCustomFigureStore.setState({ figures, status: "ready", error: null });
}

async function loadCustomFigures(): Promise<void> {
  useCustomFigureStore.setState({ status: "loading" });
  try {
    adoptCustomFigures(await fetchCustomFigures());
  } catch (error) {
    catalogue.setCustomFigures([]);
    useCustomFigureStore.setState({ figures: [], status: "error", error: errorMessageOf(error) });
  }
}

export const useCustomFigureStore = create<CustomFigureState>()((set) => ({
  figures: [],
  status: "idle",
  error: null,
  notice: null,
  load: loadCustomFigures,
  refresh: loadCustomFigures,
  setNotice: (notice) => set({ notice }),
}));
