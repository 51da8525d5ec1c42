// Turns a copy of a loaded figure into what the stage shows: every material replaced by its
// finished version, then sized to 5 × display_scale by its chosen box and stood on y = 0.

import type { Box3, Mesh, Object3D } from "three";
import { applyMaterialFinish } from "./applyMaterialFinish";
import type { DisplayConfig } from "../catalogue";
import { displayConfigValues, normalizeFigureObject } from "./logic";

export interface PreparedModel {
  object: Object3D;
  /** The chosen box of the prepared object, in its parent's frame. */
  bounds: Box3;
  usedRobustBounds: boolean;
}

/** `object` must be a copy: its materials are replaced and it is rescaled and moved. */
export function prepareFigureModel(object: Object3D, config: DisplayConfig): PreparedModel {
  object.traverse((node) => {
    const mesh = node as Mesh;
    if (mesh.isMesh !== true) return;
    mesh.material = Array.isArray(mesh.material)
      ? mesh.material.map((material) => applyMaterialFinish(material, config))
      : applyMaterialFinish(mesh.material, config);
  });
  const { bounds, usedRobustBounds } = normalizeFigureObject(object, displayConfigValues(config).displayScale);
  return { object, bounds, usedRobustBounds };
}
