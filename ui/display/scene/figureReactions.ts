// The staged figures answer each interaction together: every figure with a reaction clip plays it,
// and the interaction ends when the last of them has played (or leaves the scene). When none has
// one, it ends at once, so the idle bob resumes without waiting for the safety timer. That check
// waits until every figure has seen the start: a figure without a reaction must not end the
// interaction before the others have begun theirs.

import type { FigureClipPlayer } from "./figureClipPlayer";
import { useSettingsStore } from "../../state";

/** Reactions playing in this window's scene. */
let reactionsPlaying = 0;

function endUnlessReacting(): void {
  if (reactionsPlaying === 0 && useSettingsStore.getState().isInteracting) useSettingsStore.getState().setInteracting(false);
}

/** What a figure's clip player calls when its reaction has played to its end. */
export function reactionPlayed(): void {
  reactionsPlaying -= 1;
  endUnlessReacting();
}

/** Lets `player` answer every interaction that starts; returns a function that stops, as the figure leaves. */
export function followInteractions(player: FigureClipPlayer): () => void {
  const stop = useSettingsStore.subscribe((state, previous) => {
    if (!state.isInteracting || previous.isInteracting) return;
    const alreadyReacting = player.reacting;
    if (!player.react()) queueMicrotask(endUnlessReacting);
    else if (!alreadyReacting) reactionsPlaying += 1;
  });
  return () => {
    stop();
    if (player.reacting) reactionPlayed();
  };
}
