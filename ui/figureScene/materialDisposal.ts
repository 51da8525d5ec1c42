// A prepared figure's materials are its own (geometry and textures belong to the loader cache).
// They are disposed a second after the object leaves the scene, so an object that leaves and
// comes back at once (a remount, a suspended stage) keeps its compiled materials. A loaded file
// the loader cache has let go is freed whole.

import type { Material, Mesh, Object3D, Texture } from "three";

export const MATERIAL_DISPOSAL_DELAY_MS = 1000;

const pendingDisposals = new WeakMap<Object3D, ReturnType<typeof setTimeout>>();

function forEachMesh(object: Object3D, visit: (mesh: Mesh, materials: Material[]) => void): void {
  object.traverse((node) => {
    const mesh = node as Mesh;
    if (mesh.isMesh === true) visit(mesh, Array.isArray(mesh.material) ? mesh.material : [mesh.material]);
  });
}

function disposeMaterials(object: Object3D): void {
  forEachMesh(object, (_mesh, materials) => materials.forEach((material) => material.dispose()));
}

/** Frees everything of a loaded file that the GPU holds: geometries, textures and materials. */
export function disposeLoadedScene(scene: Object3D): void {
  forEachMesh(scene, (mesh, materials) => {
    mesh.geometry.dispose();
    for (const material of materials) {
      for (const value of Object.values(material)) {
        if ((value as Texture | null)?.isTexture === true) (value as Texture).dispose();
      }
      material.dispose();
    }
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
