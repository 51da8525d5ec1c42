// Which animation clips of a figure play: the idle clip loops while the figure stands, the reaction
// clip plays once when the user clicks. Catalogue figures name theirs (`idle` and `react` in their
// animations). A custom figure's record may name either role: an own clip by its name, or a motion
// the user added as "motion:<id>"; a role it leaves out, or whose clip cannot be played, is chosen
// by the clip names.

import type { DisplayFigure } from "../../catalogue";

/** Each role's clip: an own clip's name, or a motion reference ("motion:<id>"). */
export interface FigureClipNames {
  idle?: string;
  react?: string;
}

export type FigureClipRole = keyof FigureClipNames;

/** Where an added motion is: still being read, ready to play, or not playable. */
export type MotionState = "loading" | "ready" | "failed";

/** A role whose named clip cannot be played, so that it was chosen by name instead. */
export interface ClipFallback {
  role: FigureClipRole;
  reference: string;
}

export interface FigureClipChoice extends FigureClipNames {
  fallbacks: ClipFallback[];
}

const ROLES: readonly FigureClipRole[] = ["idle", "react"];
const MOTION_PREFIX = "motion:";
const IDLE_NAME = /idle/i;
const REACTION_NAME = /react|dance|wave|jump/i;

export function motionReference(motionId: string): string {
  return MOTION_PREFIX + motionId;
}

/** The motion id of a "motion:<id>" reference, undefined for an own clip's name or no role. */
export function motionIdOf(reference: string | undefined): string | undefined {
  return reference?.startsWith(MOTION_PREFIX) ? reference.slice(MOTION_PREFIX.length) : undefined;
}

function chosenByName(role: FigureClipRole, clipNames: readonly string[]): string | undefined {
  if (role === "idle") return clipNames.find((name) => IDLE_NAME.test(name)) ?? clipNames[0];
  return clipNames.find((name) => REACTION_NAME.test(name));
}

/**
 * `motionStates` holds the state of each motion the roles name that is being loaded; a motion not
 * in it (a figure that cannot carry motions) is not playable. While a named motion loads its role
 * has no clip: the figure stands until the motion starts.
 */
export function chooseFigureClips(
  figure: Pick<DisplayFigure, "sourceKind" | "animations">,
  clipNames: readonly string[],
  motionStates: ReadonlyMap<string, MotionState> = new Map(),
): FigureClipChoice {
  const choice: FigureClipChoice = { fallbacks: [] };
  for (const role of ROLES) {
    const reference = figure.animations[role];
    if (figure.sourceKind !== "custom") {
      // A named clip that the model lacks is no clip.
      if (reference !== undefined && clipNames.includes(reference)) choice[role] = reference;
      continue;
    }
    const motionId = motionIdOf(reference);
    const state = motionId === undefined ? undefined : motionStates.get(motionId);
    if (reference === undefined) {
      choice[role] = chosenByName(role, clipNames);
    } else if (state === "loading") {
      continue;
    } else if (state === "ready" || (motionId === undefined && clipNames.includes(reference))) {
      choice[role] = reference;
    } else {
      choice[role] = chosenByName(role, clipNames);
      choice.fallbacks.push({ role, reference });
    }
  }
  return choice;
}
