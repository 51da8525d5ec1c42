// Runs the background music while the control panel is mounted: it starts with the panel when music
// is on and ends with it, so quitting the program ends the music. The display window plays none.

import { useEffect } from "react";
import { BackgroundMusicPlayer, type MusicElement } from "./backgroundMusicPlayer";
import { createTrackUrls } from "./trackUrl";

/** The element sits in the document (an audio element without controls draws nothing), where tests find it. */
function createAudioElement(): MusicElement {
  const audio = document.createElement("audio");
  audio.dataset.testid = "background-music";
  document.body.append(audio);
  return audio;
}

export function useBackgroundMusic(): void {
  useEffect(() => {
    const player = new BackgroundMusicPlayer({
      createElement: createAudioElement,
      urls: createTrackUrls(),
      random: Math.random,
    });
    return player.start();
  }, []);
}
