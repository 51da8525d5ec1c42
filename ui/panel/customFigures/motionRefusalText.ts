// Why a motion was not added or removed, in the user's language: the core's refusals by their exact
// English text, a cut upload by the uploader's; any other failure is named as one, its text as written.

import { UPLOAD_CUT_ERROR } from "../../platform";
import { fillText, texts, type Language, type TextTable } from "../../text";

type Refusal = keyof TextTable["customFigureMotions"]["refusals"];

/** The core's refusal of a motion file above 16 MiB, the most it takes; the page refuses one as it would. */
export const MOTION_TOO_LARGE = "The motion is larger than 16 MiB";
export const MAX_MOTION_BYTES = 16 * 1024 * 1024;

const REFUSALS: ReadonlyMap<string, Refusal> = new Map([
  ["The motion is not a VRM animation (.vrma)", "notVrma"],
  [MOTION_TOO_LARGE, "tooLarge"],
  ["The motion moves no humanoid bone", "noHumanoidBone"],
  ["A figure holds at most 8 motions", "tooMany"],
  ["The figure was deleted while the motion was being added", "figureDeleted"],
]);

export function motionErrorText(coreText: string, language: Language): string {
  const t = texts(language).customFigureMotions;
  if (coreText === UPLOAD_CUT_ERROR) return t.sendingCut;
  const refusal = REFUSALS.get(coreText);
  return refusal === undefined ? fillText(t.changeFailed, { message: coreText }) : t.refusals[refusal];
}
