// Reads a file's VRM data (VRM 1.0 or 0.x) while the glTF is parsed, so that a figure file is read
// once whatever it holds. VRM data that cannot be used leaves a plain glTF figure with one warning:
// an avatar with a broken humanoid still shows as its meshes, never as a failed load.
// A VRM read here is made ready for the stage once per load: a VRM 0.x avatar is turned to face +Z
// like a 1.0 one, vertices no mesh draws and duplicate skeletons are dropped, its springs are recorded
// as authored, and its gaze gets the stand-in that motions' gaze tracks animate.

import { VRMLoaderPlugin, VRMUtils, type VRM } from "@pixiv/three-vrm";
import { VRMLookAtQuaternionProxy } from "@pixiv/three-vrm-animation";
import type { GLTF, GLTFLoaderPlugin, GLTFParser } from "three/addons/loaders/GLTFLoader.js";
import { authoredSpringsOf } from "./authoredSprings";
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
  /** Why the file's VRM data cannot be used, once a hook has failed on it. */
  private unusable: string | null = null;

  constructor(private readonly parser: GLTFParser) {
    this.vrmPlugin = new VRMLoaderPlugin(parser);
    const used: unknown = parser.json.extensionsUsed;
    this.declaresVrm = Array.isArray(used) && (used.includes("VRMC_vrm") || used.includes("VRM"));
  }

  get name(): string {
    return this.vrmPlugin.name;
  }

  // Each hook that fails leaves what the core loader does without the plugin, and the VRM unusable.

  async beforeRoot(): Promise<void> {
    try {
      await this.vrmPlugin.beforeRoot();
    } catch (error) {
      this.markUnusable(error);
    }
  }

  async loadMesh(meshIndex: number): ReturnType<GLTFParser["loadMesh"]> {
    try {
      return await this.vrmPlugin.loadMesh(meshIndex);
    } catch (error) {
      this.markUnusable(error);
      return this.parser.loadMesh(meshIndex);
    }
  }

  getMaterialType(materialIndex: number): ReturnType<VRMLoaderPlugin["getMaterialType"]> {
    try {
      return this.vrmPlugin.getMaterialType(materialIndex);
    } catch (error) {
      this.markUnusable(error);
      return null;
    }
  }

  async extendMaterialParams(materialIndex: number, materialParams: Parameters<VRMLoaderPlugin["extendMaterialParams"]>[1]): Promise<void> {
    // The MToon reader leaves a texture it cannot find as a rejection nobody handles: looked for first.
    const missing = missingMToonTexture(this.parser.json, materialIndex);
    if (missing !== null) {
      this.markUnusable(`material ${materialIndex} names a missing texture ${missing}`);
      return;
    }
    try {
      await this.vrmPlugin.extendMaterialParams(materialIndex, materialParams);
    } catch (error) {
      this.markUnusable(error);
    }
  }

  async afterRoot(gltf: GLTF): Promise<void> {
    if (this.unusable === null) {
      try {
        await this.vrmPlugin.afterRoot(gltf);
      } catch (error) {
        this.markUnusable(error);
      }
    }
    if (this.unusable !== null) {
      this.dropVrm(gltf, this.unusable);
      return;
    }
    const vrm = vrmOfFile(gltf);
    if (vrm !== null) readyForStage(vrm);
    else if (this.declaresVrm) this.dropVrm(gltf, "no meta or humanoid");
  }

  /** The first failure names the reason; the VRM goes in afterRoot with one warning. */
  private markUnusable(error: unknown): void {
    this.unusable ??= String(error);
  }

  private dropVrm(gltf: GLTF, reason: string): void {
    for (const key of VRM_USER_DATA_KEYS) delete gltf.userData[key];
    logger.warn(`VRM data cannot be used (${reason}); the model is shown as a plain glTF figure`);
  }
}

const isObject = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null;

/**
 * The first texture index the material's MToon data (VRM 1.0 `VRMC_materials_mtoon`, or VRM 0.x
 * `materialProperties`) names that the file lacks; null when all are there.
 */
function missingMToonTexture(json: Record<string, unknown>, materialIndex: number): string | null {
  const textureCount = Array.isArray(json.textures) ? json.textures.length : 0;
  const present = (index: unknown) => typeof index === "number" && Number.isInteger(index) && index >= 0 && index < textureCount;
  const indices: unknown[] = [];
  const material: unknown = Array.isArray(json.materials) ? json.materials[materialIndex] : undefined;
  const mtoon1 = isObject(material) && isObject(material.extensions) ? material.extensions.VRMC_materials_mtoon : undefined;
  if (isObject(mtoon1)) {
    for (const [key, value] of Object.entries(mtoon1)) if (key.endsWith("Texture") && isObject(value)) indices.push(value.index);
  }
  const vrm0 = isObject(json.extensions) ? json.extensions.VRM : undefined;
  const properties: unknown = isObject(vrm0) && Array.isArray(vrm0.materialProperties) ? vrm0.materialProperties[materialIndex] : undefined;
  if (isObject(properties) && isObject(properties.textureProperties)) indices.push(...Object.values(properties.textureProperties));
  const absent = indices.find((index) => !present(index));
  return absent === undefined ? null : String(absent);
}

function readyForStage(vrm: VRM): void {
  VRMUtils.rotateVRM0(vrm);
  VRMUtils.removeUnnecessaryVertices(vrm.scene);
  VRMUtils.combineSkeletons(vrm.scene);
  authoredSpringsOf(vrm);
  if (vrm.lookAt) {
    // A motion's gaze track animates this stand-in, which its clip finds by name.
    const proxy = new VRMLookAtQuaternionProxy(vrm.lookAt);
    proxy.name = "VRMLookAtQuaternionProxy";
    vrm.scene.add(proxy);
  }
}

/** The VRM of a loaded file; null for a plain glTF (or one whose VRM data could not be used). */
export function vrmOfFile(gltf: GLTF): VRM | null {
  return (gltf.userData?.vrm as VRM | undefined) ?? null;
}
