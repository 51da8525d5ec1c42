// Where the audio element reads a track: the core names the file among the program's resources and
// the shell serves it through its asset address. Each answer is kept, so the core is asked once per track.

import { trackWebPath, type TrackId } from "./trackRules";
import { convertFileSrc, hasNativeBridge, invoke } from "../../platform";

export type TrackUrlResolver = (id: TrackId) => Promise<string>;

export function createTrackUrlResolver(): TrackUrlResolver {
  const cache = new Map<TrackId, string>();
  return async (id) => {
    if (!hasNativeBridge()) return trackWebPath(id);
    const cached = cache.get(id);
    if (cached !== undefined) return cached;
    const path = await invoke<string | null>("get_bundled_audio_path", { trackId: id });
    if (!path) throw new Error(`Bundled background music is missing: ${id}`);
    const url = convertFileSrc(path);
    cache.set(id, url);
    return url;
  };
}
