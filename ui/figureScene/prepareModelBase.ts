// A model base as the stage shows it: every surface in a soft diffuse finish, washed toward a
// warm white, scaled so that its footprint matches the figure's base size, its top face at the
// standing height and its footprint centred under the figure.

import { Box3, Mesh, Vector3, type Material, type Object3D } from "three";
import { clone as deepCopy } from "three/addons/utils/SkeletonUtils.js";
import { colorOf, diffuseCopy } from "./applyMaterialFinish";
import { BASE_TOP_Y, MODEL_BASE_CONFIGS, modelBaseColor, modelBaseFootprint } from "./logic";

function recolour(material: Material): Material {
  return diffuseCopy(material, modelBaseColor(colorOf(material)));
}

/** `scene` is left untouched; the copy is recoloured, scaled to the footprint and stood with its top face at the standing height. */
export function prepareModelBase(scene: Object3D, baseId: string, unit: number, radiusMultiplier: number): Object3D {
  const copy = deepCopy(scene);
  copy.traverse((node) => {
    if (!(node instanceof Mesh)) return;
    node.material = Array.isArray(node.material) ? node.material.map(recolour) : recolour(node.material);
    node.castShadow = true;
    node.receiveShadow = true;
  });
  const config = MODEL_BASE_CONFIGS[baseId];
  const offset = config?.offset ?? [0, 0, 0];
  copy.rotation.set(...(config?.rotation ?? [0, 0, 0]));
  copy.updateMatrixWorld(true);

  const box = new Box3().setFromObject(copy);
  const size = box.getSize(new Vector3());
  const footprint = Math.max(size.x, size.z);
  if (footprint > 0 && Number.isFinite(footprint)) {
    copy.scale.multiplyScalar(modelBaseFootprint(baseId, unit, radiusMultiplier) / footprint);
    copy.updateMatrixWorld(true);
    box.setFromObject(copy);
  }
  const centre = box.getCenter(new Vector3());
  // Moves the box's top centre to the offset below the standing height, wherever the file's root stood.
  copy.position.add(new Vector3(offset[0] - centre.x, offset[1] + BASE_TOP_Y - box.max.y, offset[2] - centre.z));
  return copy;
}
