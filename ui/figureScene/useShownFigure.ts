// The shown figure of a loaded file for a scene's component (see prepareShownFigure). A plain figure
// is prepared from a copy of its own while rendering; an avatar is the file's own and is posed,
// sized and its springs reset on screen, so it is prepared in a layout effect, before the frame that
// shows it. Null until the avatar is ready.

import { useLayoutEffect, useMemo, useState } from "react";
import type { GLTF } from "three/addons/loaders/GLTFLoader.js";
import type { DisplayConfig } from "../catalogue";
import { preparationKey } from "./logic";
import { prepareShownFigure, type ShownFigure } from "./prepareShownFigure";
import { vrmOfFile } from "./vrm/tolerantVrmPlugin";

export function useShownFigure(gltf: GLTF, config: DisplayConfig): ShownFigure | null {
  // Only the size and the material fields change the prepared figure (config counts through
  // materialKey); offsets are applied while placing.
  const materialKey = preparationKey(config);
  const isAvatar = vrmOfFile(gltf) !== null;
  const plain = useMemo(() => (isAvatar ? null : prepareShownFigure(gltf, config)), [gltf, materialKey]);
  const [avatar, setAvatar] = useState<{ gltf: GLTF; shown: ShownFigure } | null>(null);
  useLayoutEffect(() => {
    if (isAvatar) setAvatar({ gltf, shown: prepareShownFigure(gltf, config) });
  }, [gltf, materialKey]);
  return plain ?? (avatar?.gltf === gltf ? avatar.shown : null);
}
