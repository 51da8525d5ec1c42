// A downloaded model base: found through the core, loaded once per page, recoloured in a soft
// diffuse finish and scaled so that its footprint matches the figure, its top face at the
// standing height. A base that is not on disk is simply left out.

import { use, useEffect, useMemo } from "react";
import { Box3, Mesh, Vector3, type Material, type Object3D } from "three";
import { useGltf } from "./gltfCache";
import { colorOf, diffuseCopy } from "./applyMaterialFinish";
import { cancelMaterialDisposal, scheduleMaterialDisposal } from "./materialDisposal";
import { modelBaseUrl } from "./modelUrls";
import { useSettingsStore } from "../../panel/state";
import { BASE_TOP_Y, MODEL_BASE_CONFIGS, modelBaseColor, modelBaseFootprint, withLoadNonce } from "../logic";

export interface ModelBaseProps {
  baseId: string;
  /** Base unit u. */
  unit: number;
  /** Clamped radius multiplier m. */
  radiusMultiplier: number;
}

function recolour(material: Material): Material {
  return diffuseCopy(material, modelBaseColor(colorOf(material)));
}

function prepareModelBase(scene: Object3D, baseId: string, unit: number, radiusMultiplier: number): Object3D {
  const copy = scene.clone(true);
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

export function ModelBase({ baseId, unit, radiusMultiplier }: ModelBaseProps) {
  const loadNonce = useSettingsStore((state) => state.modelLoadNonce);
  const url = use(modelBaseUrl(baseId, loadNonce));
  if (url === null) return null;
  return <LoadedModelBase url={withLoadNonce(url, loadNonce)} loadNonce={loadNonce} baseId={baseId} unit={unit} radiusMultiplier={radiusMultiplier} />;
}

function LoadedModelBase({ url, loadNonce, baseId, unit, radiusMultiplier }: ModelBaseProps & { url: string; loadNonce: number }) {
  // Base files stay in the loader cache for the life of the page.
  const gltf = useGltf(url, loadNonce);
  const object = useMemo(() => prepareModelBase(gltf.scene, baseId, unit, radiusMultiplier), [gltf.scene, baseId, unit, radiusMultiplier]);
  useEffect(() => {
    cancelMaterialDisposal(object);
    return () => scheduleMaterialDisposal(object);
  }, [object]);
  return <primitive object={object} />;
}
