// How the settings screen writes its numbers: a tuning slider's value with two decimals, a window
// size factor with one, each followed by "x" as the screen's texts say.

import { fillText, type TextTable } from "../../text";

type ReadoutTexts = Pick<TextTable["settings"], "sliderValue" | "windowSizeTitle">;

export function sliderReadout(s: ReadoutTexts, value: number): string {
  return fillText(s.sliderValue, { value: value.toFixed(2) });
}

export function windowSizeHeading(s: ReadoutTexts, title: string, value: number): string {
  return fillText(s.windowSizeTitle, { title, value: value.toFixed(1) });
}
