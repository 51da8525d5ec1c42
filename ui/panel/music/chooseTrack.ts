// Choosing a track, as the music section does: the id and its index are stored, and the player, which
// follows the index, switches to it.

import { trackIdAt, wrapTrackIndex } from "./trackRules";
import { useSettingsStore } from "../../state";

export function chooseTrack(index: number): void {
  const settings = useSettingsStore.getState();
  settings.setBackgroundMusicTrackId(trackIdAt(index));
  settings.setBackgroundMusicTrackIndex(wrapTrackIndex(index));
}
