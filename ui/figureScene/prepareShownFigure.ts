// What a scene shows of a loaded file: a plain figure is prepared from a copy (see
// prepareFigureModel); a VRM avatar is prepared as itself, the figure's own instance (see
// prepareVrmFigure). The display and the import preview both show figures through here.

import type { VRM } from "@pixiv/three-vrm";
import type { GLTF } from "three/addons/loaders/GLTFLoader.js";
// A plain clone would leave skinned meshes bound to the cached file's skeleton.
import { clone as deepCopy } from "three/addons/utils/SkeletonUtils.js";
import type { DisplayConfig } from "../catalogue";
import { cancelMaterialDisposal, scheduleMaterialDisposal } from "./materialDisposal";
import { prepareFigureModel, type PreparedModel } from "./prepareFigureModel";
import { prepareVrmFigure } from "./vrm/prepareVrmFigure";
import { vrmOfFile } from "./vrm/tolerantVrmPlugin";

export interface ShownFigure extends PreparedModel {
  /** The avatar shown, or null for a plain figure. */
  vrm: VRM | null;
}

export function prepareShownFigure(gltf: GLTF, config: DisplayConfig): ShownFigure {
  const vrm = vrmOfFile(gltf);
  if (vrm !== null) return { ...prepareVrmFigure(vrm, config), vrm };
  return { ...prepareFigureModel(deepCopy(gltf.scene), config), vrm: null };
}

/**
 * Keeps the shown figure's own materials while it is in the scene and lets them go a second after it
 * leaves (the returned function). An avatar's materials are its file's and go with the file.
 */
export function holdShownMaterials(shown: ShownFigure): () => void {
  if (shown.vrm !== null) return () => {};
  cancelMaterialDisposal(shown.object);
  return () => scheduleMaterialDisposal(shown.object);
}
