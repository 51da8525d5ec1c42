// Where the audio element reads a track. The core names the file among the program's resources and the
// shell serves it at its asset address; the file is read from there into an object address, because
// WebKitGTK's media player reads only http, https, file, data and blob addresses, never a custom scheme
// such as the desktop shell's asset://. Each track is read once; its address lives until released.

import { trackWebPath, type TrackId } from "./trackRules";
import { convertFileSrc, hasNativeBridge, invoke } from "../../platform";

export interface TrackUrls {
  /** A playable address of the track; rejects with one text when its file is missing or unreadable. */
  resolve(id: TrackId): Promise<string>;
  /** Lets every object address go, also those of reads still under way; for the player's end. */
  releaseAll(): void;
}

async function readIntoObjectUrl(id: TrackId, assetUrl: string): Promise<string> {
  const response = await fetch(assetUrl);
  if (!response.ok) throw new Error(`Bundled background music could not be read: ${id} (${response.status})`);
  return URL.createObjectURL(await response.blob());
}

export function createTrackUrls(): TrackUrls {
  const cache = new Map<TrackId, Promise<string>>();
  const made: string[] = [];
  let released = false;

  async function read(id: TrackId): Promise<string> {
    const path = await invoke<string | null>("get_bundled_audio_path", { trackId: id });
    if (!path) throw new Error(`Bundled background music is missing: ${id}`);
    const url = await readIntoObjectUrl(id, convertFileSrc(path));
    // A read that ends after the release has no one left to play it.
    if (released) URL.revokeObjectURL(url);
    else made.push(url);
    return url;
  }

  return {
    resolve(id) {
      // A plain browser, without the core: the page's own server holds the tracks.
      if (!hasNativeBridge()) return Promise.resolve(trackWebPath(id));
      const cached = cache.get(id);
      if (cached !== undefined) return cached;
      const reading = read(id);
      cache.set(id, reading);
      // A failure is not kept: choosing the track again asks again.
      reading.catch(() => cache.delete(id));
      return reading;
    },
    releaseAll() {
      released = true;
      for (const url of made.splice(0)) URL.revokeObjectURL(url);
      cache.clear();
    },
  };
}
