// Which animation clips of a figure's model play: the idle clip loops while the figure stands,
// the reaction clip plays once when the user clicks. Catalogue figures name theirs (`idle` and
// `react` in their animations); a custom figure names none, so its clips are chosen by name.

import type { DisplayFigure } from "../../catalogue";

export interface FigureClipNames {
  idle?: string;
  react?: string;
}

const IDLE_NAME = /idle/i;
const REACTION_NAME = /react|dance|wave|jump/i;

export function chooseFigureClips(
  figure: Pick<DisplayFigure, "sourceKind" | "animations">,
  clipNames: readonly string[],
): FigureClipNames {
  if (figure.sourceKind === "custom") {
    return {
      idle: clipNames.find((name) => IDLE_NAME.test(name)) ?? clipNames[0],
      react: clipNames.find((name) => REACTION_NAME.test(name)),
    };
  }
  // A named clip that the model lacks is no clip.
  const named = (role: "idle" | "react") => {
    const name = figure.animations[role];
    return name !== undefined && clipNames.includes(name) ? name : undefined;
  };
  return { idle: named("idle"), react: named("react") };
}
