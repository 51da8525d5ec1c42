// A click on a figure: it stops at the nearest figure (figures behind never see it) and, unless an
// interaction already runs, starts one and sounds the "boing". A drag that happens to end on the
// figure (turning it with Ctrl, say) is no click.

import type { ThreeEvent } from "@react-three/fiber";
import { useSettingsStore } from "../../state";
import { playBoing } from "../../shared/sounds";

/** Pixels the pointer may travel between press and release for a click. */
const CLICK_SLOP = 6;
const BOING_VOLUME = 0.4;

export function pickFigure(event: ThreeEvent<MouseEvent>): void {
  event.stopPropagation();
  if (event.delta > CLICK_SLOP) return;
  const settings = useSettingsStore.getState();
  if (settings.isInteracting) return;
  settings.setInteracting(true);
  playBoing({ enabled: settings.soundEnabled, volume: BOING_VOLUME });
}
