// A prepared figure's materials are its own (geometry and textures belong to the loader cache).
// They are disposed a second after the object leaves the scene, so an object that leaves and
// comes back at once (a remount, a suspended stage) keeps its compiled materials.

import type { Material, Mesh, Object3D } from "three";

export const MATERIAL_DISPOSAL_DELAY_MS = 1000;

const pendingDisposals = new WeakMap<Object3D, ReturnType<typeof setTimeout>>();

function disposeMaterials(object: Object3D): void {
  object.traverse((node) => {
    const mesh = node as Mesh;
    if (mesh.isMesh !== true) return;
    const materials: Material[] = Array.isArray(mesh.material) ? mesh.material : [mesh.material];
    for (const material of materials) material.dispose();
  });
}

export function scheduleMaterialDisposal(object: Object3D): void {
  cancelMaterialDisposal(object);
  pendingDisposals.set(
    object,
    setTimeout(() => {
      pendingDisposals.delete(object);
      disposeMaterials(object);
    }, MATERIAL_DISPOSAL_DELAY_MS),
  );
}

export function cancelMaterialDisposal(object: Object3D): void {
  const timer = pendingDisposals.get(object);
  if (timer === undefined) return;
  clearTimeout(timer);
  pendingDisposals.delete(object);
}
