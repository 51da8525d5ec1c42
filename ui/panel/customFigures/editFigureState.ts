// The edit dialog's state beside the name and description, as a reducer: the stored model's details
// (read when the dialog opens), the figure's added motions, the chosen roles, and what a change of the
// motions is doing or why it failed. Adding and removing a motion take effect at once in the core,
// which answers the figure's record; the roles are sent with the name and description on saving.

import { chosenRolesOf, rolesHeldBy, type ChosenRoles, type MotionRole } from "./motionChoices";
import type { FigureDetails } from "./vrmFacts";
import type { CustomFigureMotion, CustomFigureRecord, DisplayConfig } from "../../catalogue";

export type DetailsReading = { status: "loading" } | { status: "ready"; details: FigureDetails } | { status: "failed"; error: string };

export interface EditFigureState {
  details: DetailsReading;
  motions: CustomFigureMotion[];
  roles: ChosenRoles;
  motionBusy: "adding" | "removing" | null;
  /** The core's text (or the uploader's) of the last failed change of the motions. */
  motionError: string | null;
}

export type EditFigureEvent =
  | { type: "detailsRead"; details: FigureDetails }
  | { type: "detailsFailed"; error: string }
  | { type: "roleChosen"; role: MotionRole; value: string | null }
  | { type: "motionStarted"; busy: "adding" | "removing" }
  | { type: "motionsChanged"; record: CustomFigureRecord }
  | { type: "motionFailed"; error: string }
  | { type: "motionSettled" };

export function initialEditState(record: CustomFigureRecord): EditFigureState {
  return { details: { status: "loading" }, motions: record.motions ?? [], roles: chosenRolesOf(record.animations), motionBusy: null, motionError: null };
}

export function editFigureReducer(state: EditFigureState, event: EditFigureEvent): EditFigureState {
  switch (event.type) {
    case "detailsRead":
      return { ...state, details: { status: "ready", details: event.details } };
    case "detailsFailed":
      return { ...state, details: { status: "failed", error: event.error } };
    case "roleChosen":
      return { ...state, roles: { ...state.roles, [event.role]: event.value } };
    case "motionStarted":
      return { ...state, motionBusy: event.busy, motionError: null };
    case "motionsChanged": {
      const motions = event.record.motions ?? [];
      return { ...state, motions, roles: rolesHeldBy(state.roles, motions), motionBusy: null, motionError: null };
    }
    case "motionFailed":
      return { ...state, motionBusy: null, motionError: event.error };
    case "motionSettled":
      return { ...state, motionBusy: null };
  }
}

/** Motions are offered only for a VRM avatar, and only once the details say it is one. */
export function takesMotions(state: EditFigureState): boolean {
  return state.details.status === "ready" && state.details.details.vrm !== null;
}

/** The arguments of `update_custom_figure_metadata`: the roles as chosen, null for automatic. */
export function metadataUpdate(record: CustomFigureRecord, name: string, description: string, state: EditFigureState) {
  const displayConfig: DisplayConfig = record.displayConfig;
  return { id: record.id, name, description, displayConfig, animations: state.roles };
}
