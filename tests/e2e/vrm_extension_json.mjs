// The VRM extension objects of the test avatar and its animation, typed against the VRM consortium's
// schema types (checked by `tsc --checkJs` in vrm_fixtures.test.mjs). Every builder takes glTF indices
// already resolved by the writer, so this module knows nothing of gltf-transform.

/**
 * @typedef {(name: string) => number} IndexOf  a glTF node index by node name
 * @typedef {{ srgb: number[]; linear: number[] }} Colour
 * @typedef {{ name: string; base: Colour; shade: Colour; outline: Colour | null }} AvatarMaterial
 * @typedef {{ name: string; joints: string[] }} SpringChain
 * @typedef {{ offset: [number, number, number]; radius: number }} HeadCollider
 */

export const AVATAR_NAME = "Lumi Test Avatar";
export const AVATAR_AUTHOR = "Lumora3D Tests";
export const LICENSE_URL = "https://vrm.dev/licenses/1.0/";

// The hair springs: stiff enough to hold their shape, heavy enough to hang and sway after a turn.
const SPRING = { hitRadius: 0.02, stiffness: 1, gravityPower: 0.4, dragForce: 0.4 };
// Outlines in metres.
const OUTLINE_WIDTH = 0.004;

/**
 * @param {IndexOf} nodeIndex
 * @param {string[]} humanBones
 * @param {{ eyelids: number }} nodes  the eyelid mesh's node (its morph targets: 0 left, 1 right)
 * @returns {import("@pixiv/types-vrmc-vrm-1.0").VRMCVRM}
 */
export function vrm1(nodeIndex, humanBones, nodes) {
  /** @type {import("@pixiv/types-vrmc-vrm-1.0").HumanoidHumanBones} */
  const bones = {};
  for (const bone of humanBones) bones[/** @type {import("@pixiv/types-vrmc-vrm-1.0").HumanoidHumanBoneName} */ (bone)] = { node: nodeIndex(bone) };
  /** @param {number[]} targets @returns {import("@pixiv/types-vrmc-vrm-1.0").ExpressionMorphTargetBind[]} */
  const closing = (targets) => targets.map((index) => ({ node: nodes.eyelids, index, weight: 1 }));
  /** @type {import("@pixiv/types-vrmc-vrm-1.0").LookAtRangeMap} */
  const range = { inputMaxValue: 90, outputScale: 12 };
  return {
    specVersion: "1.0",
    meta: {
      name: AVATAR_NAME,
      version: "1",
      authors: [AVATAR_AUTHOR],
      licenseUrl: LICENSE_URL,
      avatarPermission: "onlyAuthor",
      commercialUsage: "personalNonProfit",
      allowExcessivelyViolentUsage: false,
      allowExcessivelySexualUsage: false,
      allowPoliticalOrReligiousUsage: false,
      allowAntisocialOrHateUsage: false,
      creditNotation: "required",
      allowRedistribution: false,
      modification: "prohibited",
    },
    humanoid: { humanBones: bones },
    firstPerson: { meshAnnotations: [{ node: nodes.eyelids, type: "auto" }] },
    lookAt: {
      type: "bone",
      offsetFromHeadBone: [0, 0.18, 0.16],
      rangeMapHorizontalInner: range,
      rangeMapHorizontalOuter: range,
      rangeMapVerticalDown: { inputMaxValue: 90, outputScale: 10 },
      rangeMapVerticalUp: { inputMaxValue: 90, outputScale: 10 },
    },
    expressions: {
      preset: {
        blink: { preset: "blink", morphTargetBinds: closing([0, 1]), isBinary: false },
        blinkLeft: { preset: "blinkLeft", morphTargetBinds: closing([0]), isBinary: false },
        blinkRight: { preset: "blinkRight", morphTargetBinds: closing([1]), isBinary: false },
      },
    },
  };
}

/**
 * @param {IndexOf} nodeIndex
 * @param {SpringChain[]} chains
 * @param {HeadCollider} collider
 * @returns {import("@pixiv/types-vrmc-springbone-1.0").VRMCSpringBone}
 */
export function springBone1(nodeIndex, chains, collider) {
  return {
    specVersion: "1.0",
    colliders: [{ node: nodeIndex("head"), shape: { sphere: { offset: collider.offset, radius: collider.radius } } }],
    colliderGroups: [{ name: "Head", colliders: [0] }],
    springs: chains.map((chain) => ({
      name: chain.name,
      joints: chain.joints.map((joint) => ({ node: nodeIndex(joint), ...SPRING, gravityDir: [0, -1, 0] })),
      colliderGroups: [0],
    })),
  };
}

/**
 * MToon as authored: toon shading into the material's shade colour, an outline where it has one.
 * @param {AvatarMaterial} material
 * @returns {import("@pixiv/types-vrmc-materials-mtoon-1.0").VRMCMaterialsMToon}
 */
export function mtoon1(material) {
  return {
    specVersion: "1.0",
    shadeColorFactor: material.shade.linear,
    shadingToonyFactor: 0.9,
    shadingShiftFactor: 0,
    giEqualizationFactor: 0.9,
    parametricRimColorFactor: [0, 0, 0],
    rimLightingMixFactor: 1,
    outlineWidthMode: material.outline ? "worldCoordinates" : "none",
    outlineWidthFactor: material.outline ? OUTLINE_WIDTH : 0,
    outlineColorFactor: material.outline?.linear ?? [0, 0, 0],
    outlineLightingMixFactor: 1,
  };
}

/**
 * @param {number} source  the node whose roll the constrained node follows
 * @returns {import("@pixiv/types-vrmc-node-constraint-1.0").VRMCNodeConstraint}
 */
export function rollConstraint(source) {
  return { specVersion: "1.0", constraint: { roll: { source, rollAxis: "X", weight: 0.5 } } };
}

/**
 * @param {[string, number][]} humanBones  the bone names the animation's humanoid maps to node indices
 *   (names outside the humanoid's bones only in a broken file)
 * @returns {import("@pixiv/types-vrmc-vrm-animation-1.0").VRMCVRMAnimation}
 */
export function vrmAnimation(humanBones) {
  /** @type {import("@pixiv/types-vrmc-vrm-animation-1.0").HumanoidHumanBones} */
  const bones = {};
  for (const [bone, node] of humanBones) bones[/** @type {import("@pixiv/types-vrmc-vrm-1.0").HumanoidHumanBoneName} */ (bone)] = { node };
  return { specVersion: "1.0", humanoid: { humanBones: bones } };
}

/**
 * The same avatar in the VRM 0.x layout: meta, humanoid, Blink blend shapes, bone look-at, hair
 * springs and MToon material properties, each material in glTF material order.
 * @param {IndexOf} nodeIndex
 * @param {string[]} humanBones
 * @param {{ eyelidMesh: number; bodyMesh: number }} meshes
 * @param {SpringChain[]} chains
 * @param {HeadCollider} collider
 * @param {AvatarMaterial[]} materials
 * @returns {import("@pixiv/types-vrm-0.0").VRM}
 */
export function vrm0(nodeIndex, humanBones, meshes, chains, collider, materials) {
  /** @type {import("@pixiv/types-vrm-0.0").FirstPersonDegreeMap} */
  const degrees = { curve: [0, 0, 0, 1, 1, 1, 1, 0], xRange: 90, yRange: 12 };
  /** @param {string} name @param {import("@pixiv/types-vrm-0.0").BlendShapePresetName} presetName @param {number[]} targets */
  const blink = (name, presetName, targets) => ({
    name,
    presetName,
    binds: targets.map((index) => ({ mesh: meshes.eyelidMesh, index, weight: 100 })),
    isBinary: false,
  });
  return {
    exporterVersion: "Lumora3D test fixtures",
    specVersion: "0.0",
    meta: {
      title: AVATAR_NAME,
      version: "1",
      author: AVATAR_AUTHOR,
      allowedUserName: "OnlyAuthor",
      violentUssageName: "Disallow",
      sexualUssageName: "Disallow",
      commercialUssageName: "Disallow",
      licenseName: "CC_BY",
    },
    humanoid: {
      humanBones: humanBones.map((bone) => ({
        bone: /** @type {import("@pixiv/types-vrm-0.0").HumanoidBoneName} */ (bone),
        node: nodeIndex(bone),
        useDefaultValues: true,
      })),
    },
    firstPerson: {
      firstPersonBone: nodeIndex("head"),
      firstPersonBoneOffset: { x: 0, y: 0.18, z: 0 },
      meshAnnotations: [{ mesh: meshes.bodyMesh, firstPersonFlag: "Auto" }, { mesh: meshes.eyelidMesh, firstPersonFlag: "Auto" }],
      lookAtTypeName: "Bone",
      lookAtHorizontalInner: degrees,
      lookAtHorizontalOuter: degrees,
      lookAtVerticalDown: { ...degrees, yRange: 10 },
      lookAtVerticalUp: { ...degrees, yRange: 10 },
    },
    blendShapeMaster: {
      blendShapeGroups: [blink("Blink", "blink", [0, 1]), blink("Blink_L", "blink_l", [0]), blink("Blink_R", "blink_r", [1])],
    },
    secondaryAnimation: {
      boneGroups: [
        {
          comment: "Hair",
          stiffiness: SPRING.stiffness,
          gravityPower: SPRING.gravityPower,
          gravityDir: { x: 0, y: -1, z: 0 },
          dragForce: SPRING.dragForce,
          center: -1,
          hitRadius: SPRING.hitRadius,
          bones: chains.map((chain) => nodeIndex(chain.joints[0])),
          colliderGroups: [0],
        },
      ],
      colliderGroups: [
        {
          node: nodeIndex("head"),
          colliders: [{ offset: { x: collider.offset[0], y: collider.offset[1], z: collider.offset[2] }, radius: collider.radius }],
        },
      ],
    },
    materialProperties: materials.map((material) => mtoon0(material)),
  };
}

// VRM 0.x MToon keeps Unity's shader properties; colours are sRGB there, outline width in centimetres.
/** @param {AvatarMaterial} material @returns {import("@pixiv/types-vrm-0.0").Material} */
function mtoon0(material) {
  return {
    name: material.name,
    shader: "VRM/MToon",
    renderQueue: 2000,
    floatProperties: {
      _Cutoff: 0.5,
      _BumpScale: 1,
      _ReceiveShadowRate: 1,
      _ShadingGradeRate: 1,
      _ShadeShift: 0,
      _ShadeToony: 0.9,
      _LightColorAttenuation: 0,
      _IndirectLightIntensity: 0.1,
      _RimLightingMix: 1,
      _RimFresnelPower: 1,
      _RimLift: 0,
      _OutlineWidth: material.outline ? OUTLINE_WIDTH * 100 : 0,
      _OutlineScaledMaxDistance: 1,
      _OutlineLightingMix: 1,
      _DebugMode: 0,
      _BlendMode: 0,
      _OutlineWidthMode: material.outline ? 1 : 0,
      _OutlineColorMode: 0,
      _CullMode: 2,
      _OutlineCullMode: 1,
      _SrcBlend: 1,
      _DstBlend: 0,
      _ZWrite: 1,
    },
    vectorProperties: {
      _Color: [...material.base.srgb, 1],
      _ShadeColor: [...material.shade.srgb, 1],
      _RimColor: [0, 0, 0, 1],
      _EmissionColor: [0, 0, 0, 1],
      _OutlineColor: [...(material.outline?.srgb ?? [0, 0, 0]), 1],
    },
    textureProperties: {},
    keywordMap: material.outline ? { MTOON_OUTLINE_WIDTH_WORLD: true, MTOON_OUTLINE_COLOR_FIXED: true } : {},
    tagMap: { RenderType: "Opaque" },
  };
}
