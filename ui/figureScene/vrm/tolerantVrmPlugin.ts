// Reads a file's VRM data (VRM 1.0 or 0.x) while the glTF is parsed, so that a figure file is read
// once whatever it holds. VRM data that cannot be used leaves a plain glTF figure with one warning:
// an avatar with a broken humanoid still shows as its meshes, never as a failed load.
// A VRM read here is made ready for the stage once per load: a VRM 0.x avatar is turned to face +Z
// like a 1.0 one, and vertices no mesh draws and duplicate skeletons are dropped.

import { VRMLoaderPlugin, VRMUtils, type VRM } from "@pixiv/three-vrm";
import type { GLTF, GLTFLoaderPlugin, GLTFParser } from "three/addons/loaders/GLTFLoader.js";
import { logger } from "../../shared/logger";

/** What the VRM plugins leave in `gltf.userData`; all of it goes when the VRM cannot be used. */
const VRM_USER_DATA_KEYS = [
  "vrm",
  "vrmCore",
  "vrmMeta",
  "vrmHumanoid",
  "vrmExpressionManager",
  "vrmLookAt",
  "vrmFirstPerson",
  "vrmSpringBoneManager",
  "vrmNodeConstraintManager",
  "vrmMToonMaterials",
] as const;

export class TolerantVrmPlugin implements GLTFLoaderPlugin {
  private readonly vrmPlugin: VRMLoaderPlugin;
  private readonly declaresVrm: boolean;

  constructor(parser: GLTFParser) {
    this.vrmPlugin = new VRMLoaderPlugin(parser);
    const used: unknown = parser.json.extensionsUsed;
    this.declaresVrm = Array.isArray(used) && (used.includes("VRMC_vrm") || used.includes("VRM"));
  }

  get name(): string {
    return this.vrmPlugin.name;
  }

  beforeRoot(): Promise<void> {
    return this.vrmPlugin.beforeRoot();
  }

  loadMesh(meshIndex: number): ReturnType<VRMLoaderPlugin["loadMesh"]> {
    return this.vrmPlugin.loadMesh(meshIndex);
  }

  getMaterialType(materialIndex: number): ReturnType<VRMLoaderPlugin["getMaterialType"]> {
    return this.vrmPlugin.getMaterialType(materialIndex);
  }

  extendMaterialParams(materialIndex: number, materialParams: Parameters<VRMLoaderPlugin["extendMaterialParams"]>[1]): Promise<unknown> {
    return this.vrmPlugin.extendMaterialParams(materialIndex, materialParams);
  }

  async afterRoot(gltf: GLTF): Promise<void> {
    try {
      await this.vrmPlugin.afterRoot(gltf);
    } catch (error) {
      this.dropVrm(gltf, String(error));
      return;
    }
    const vrm = vrmOfFile(gltf);
    if (vrm !== null) readyForStage(vrm);
    else if (this.declaresVrm) this.dropVrm(gltf, "no meta or humanoid");
  }

  private dropVrm(gltf: GLTF, reason: string): void {
    for (const key of VRM_USER_DATA_KEYS) delete gltf.userData[key];
    logger.warn(`VRM data cannot be used (${reason}); the model is shown as a plain glTF figure`);
  }
}

function readyForStage(vrm: VRM): void {
  VRMUtils.rotateVRM0(vrm);
  VRMUtils.removeUnnecessaryVertices(vrm.scene);
  VRMUtils.combineSkeletons(vrm.scene);
}

/** The VRM of a loaded file; null for a plain glTF (or one whose VRM data could not be used). */
export function vrmOfFile(gltf: GLTF): VRM | null {
  return (gltf.userData?.vrm as VRM | undefined) ?? null;
}
