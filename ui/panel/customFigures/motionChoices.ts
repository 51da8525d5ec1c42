// Which clip a custom figure plays at rest and which on a click, as the edit dialog offers them: the
// model's own clips by name, and, for a VRM avatar, its added motions as "motion:<id>". Null leaves
// the role to the display, which chooses by the clips' names.

import type { CustomFigureAnimations, CustomFigureMotion } from "../../catalogue";

export type MotionRole = "idle" | "react";

/** Each role's clip or motion reference; null: chosen automatically. */
export type ChosenRoles = Record<MotionRole, string | null>;

const MOTION_PREFIX = "motion:";

export function motionReference(motionId: string): string {
  return MOTION_PREFIX + motionId;
}

export interface RoleChoice {
  value: string;
  label: string;
  /** "kept": a choice the record holds that the model no longer offers, kept as it is. */
  group: "clip" | "motion" | "kept";
}

export function chosenRolesOf(animations: CustomFigureAnimations | undefined): ChosenRoles {
  return { idle: animations?.idle ?? null, react: animations?.react ?? null };
}

/** The roles as the figure's motions now stand: one naming a motion it no longer holds is chosen automatically again, as the core does. */
export function rolesHeldBy(roles: ChosenRoles, motions: readonly CustomFigureMotion[]): ChosenRoles {
  const held = new Set(motions.map((motion) => motionReference(motion.id)));
  const kept = (value: string | null) => (value !== null && value.startsWith(MOTION_PREFIX) && !held.has(value) ? null : value);
  return { idle: kept(roles.idle), react: kept(roles.react) };
}

/**
 * What a role may be set to besides automatic: the own clips, then the added motions when the figure
 * is a VRM avatar, then the current choice when neither holds it (so the dialog shows what is stored).
 */
export function roleChoices(clips: readonly string[], motions: readonly CustomFigureMotion[], isVrm: boolean, current: string | null): RoleChoice[] {
  const choices: RoleChoice[] = [
    ...clips.map((clip): RoleChoice => ({ value: clip, label: clip, group: "clip" })),
    ...(isVrm ? motions.map((motion): RoleChoice => ({ value: motionReference(motion.id), label: motion.name, group: "motion" })) : []),
  ];
  if (current === null || choices.some((choice) => choice.value === current)) return choices;
  const motion = motions.find((entry) => motionReference(entry.id) === current);
  return [...choices, { value: current, label: motion?.name ?? current, group: "kept" }];
}
