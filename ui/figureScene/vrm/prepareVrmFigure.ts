// Turns a loaded VRM avatar into what the stage shows. Unlike a plain figure it is not copied: it
// keeps its own materials (MToon as authored; the display's style reaches it through the lights and
// the tone only) and is the figure's own instance (see vrmInstanceUrl). It is stood in its rest pose
// first, so that it is sized and grounded with its arms lowered, by the same fit rules as any figure.

import type { SkinnedMesh } from "three";
import type { VRM } from "@pixiv/three-vrm";
import type { DisplayConfig } from "../../catalogue";
import { displayConfigValues, normalizeFigureObject } from "../logic";
import type { PreparedModel } from "../prepareFigureModel";
import { neutralPoseInput } from "./logic";
import { applyVrmPose } from "./vrmPose";

export function prepareVrmFigure(vrm: VRM, config: DisplayConfig): PreparedModel {
  const scene = vrm.scene;
  // A second preparation (a new size) starts from the file's own placement; the turn of a VRM 0.x
  // avatar stays.
  scene.scale.setScalar(1);
  scene.position.set(0, 0, 0);
  applyVrmPose(vrm, neutralPoseInput(vrm.meta.metaVersion === "0"));
  vrm.update(0);
  vrm.springBoneManager?.reset();
  scene.updateWorldMatrix(true, true);
  // Skinned meshes keep the box they were first measured with; this pose is the one to draw and cull by.
  scene.traverse((node) => {
    const mesh = node as SkinnedMesh;
    if (mesh.isSkinnedMesh !== true) return;
    mesh.computeBoundingBox();
    mesh.computeBoundingSphere();
  });
  const { bounds, usedRobustBounds } = normalizeFigureObject(scene, displayConfigValues(config).displayScale);
  vrm.springBoneManager?.reset();
  return { object: scene, bounds, usedRobustBounds };
}
