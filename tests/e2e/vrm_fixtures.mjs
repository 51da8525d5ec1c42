// VRM avatars and VRM animations as avatar tools export them, written at test time: a small chibi
// humanoid (vrm_avatar_geometry.mjs) as VRM 1.0 and as VRM 0.x, a waving VRM animation of the same rig,
// and the broken or foreign files an importer must tell apart from them.
// Usage from a shell too: node vrm_fixtures.mjs <kind> <output>
import { Document, Extension, NodeIO } from "@gltf-transform/core";
import { writeFile } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import { avatarGeometry, EYELID_TARGETS, HAIR_CHAINS, HEAD_COLLIDER, HUMAN_BONES, MATERIALS, TWIST_NODE } from "./vrm_avatar_geometry.mjs";
import { mtoon1, rollConstraint, springBone1, vrm0, vrm1, vrmAnimation } from "./vrm_extension_json.mjs";

export const WAVE_CLIP = "Wave";
export const WAVE_SECONDS = 2;

const HUMAN_BONE_NAMES = HUMAN_BONES.map(([name]) => name);

// An extension that adds JSON of its own once the writer has numbered everything: `write` gets the
// writer context (its index maps) and the glTF JSON being written.
function jsonExtension(name, write) {
  return class extends Extension {
    static EXTENSION_NAME = name;
    extensionName = name;
    read() {
      return this;
    }
    write(context) {
      write(context, context.jsonDoc.json);
      return this;
    }
  };
}

// A GLB holds one buffer: every accessor of a document goes into its first.
function accessors(document) {
  const buffer = document.getRoot().listBuffers()[0] ?? document.createBuffer();
  return (type, array) => document.createAccessor().setType(type).setArray(array).setBuffer(buffer);
}

// The skeleton as nodes, each placed relative to its parent; returns the nodes by name.
function skeleton(document, scene, bones) {
  const nodes = new Map();
  const restOf = new Map(bones.map((bone) => [bone.name, bone.position]));
  for (const { name, parent, position } of bones) {
    const origin = parent === null ? [0, 0, 0] : restOf.get(parent);
    const node = document.createNode(name).setTranslation(position.map((c, i) => c - origin[i]));
    if (parent === null) scene.addChild(node);
    else nodes.get(parent).addChild(node);
    nodes.set(name, node);
  }
  return nodes;
}

// The avatar as glTF: skeleton, one skin, the body mesh (a primitive per material) and the eyelid mesh
// with its two closing morph targets.
function avatarDocument(facing) {
  const document = new Document();
  const accessor = accessors(document);
  const scene = document.createScene("Scene");
  const geometry = avatarGeometry(facing);
  const nodes = skeleton(document, scene, geometry.bones);

  // Bones carry no turn at rest, so each inverse bind matrix only moves the bone's rest place to the origin.
  const inverseBind = geometry.bones.flatMap(({ position: [x, y, z] }) => [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1]);
  const skin = document.createSkin("Avatar").setSkeleton(nodes.get("hips")).setInverseBindMatrices(accessor("MAT4", new Float32Array(inverseBind)));
  for (const bone of geometry.bones) skin.addJoint(nodes.get(bone.name));

  const materials = new Map(
    MATERIALS.map((material) => [
      material.name,
      document.createMaterial(material.name).setBaseColorFactor([...material.base.linear, 1]).setMetallicFactor(0).setRoughnessFactor(1),
    ]),
  );
  const primitive = (part, material) =>
    document
      .createPrimitive()
      .setAttribute("POSITION", accessor("VEC3", new Float32Array(part.positions)))
      .setAttribute("NORMAL", accessor("VEC3", new Float32Array(part.normals)))
      .setAttribute("JOINTS_0", accessor("VEC4", new Uint8Array(part.joints)))
      .setAttribute("WEIGHTS_0", accessor("VEC4", new Float32Array(part.weights)))
      .setIndices(accessor("SCALAR", new Uint16Array(part.indices)))
      .setMaterial(materials.get(material));

  const bodyMesh = document.createMesh("Body");
  for (const [material, part] of geometry.body) bodyMesh.addPrimitive(primitive(part, material));
  const eyelidMesh = document.createMesh("Eyelids");
  for (const [material, part] of geometry.eyelids) {
    const lid = primitive(part, material);
    part.targets.forEach((target, index) => {
      lid.addTarget(
        document
          .createPrimitiveTarget(EYELID_TARGETS[index].name)
          .setAttribute("POSITION", accessor("VEC3", new Float32Array(target.positions)))
          .setAttribute("NORMAL", accessor("VEC3", new Float32Array(target.normals))),
      );
    });
    eyelidMesh.addPrimitive(lid);
  }
  // three.js names morph targets from the mesh's extras.
  eyelidMesh.setWeights(EYELID_TARGETS.map(() => 0)).setExtras({ targetNames: EYELID_TARGETS.map((target) => target.name) });
  const body = document.createNode("Body").setMesh(bodyMesh).setSkin(skin);
  const eyelids = document.createNode("Eyelids").setMesh(eyelidMesh).setSkin(skin);
  scene.addChild(body).addChild(eyelids);
  return { document, nodes, materials, meshes: { body: bodyMesh, eyelids: eyelidMesh }, eyelidNode: eyelids };
}

const nodeIndexer = (context, nodes) => (name) => {
  const index = context.nodeIndexMap.get(nodes.get(name));
  if (index === undefined) throw new Error(`the avatar has no node ${name}`);
  return index;
};

// `humanBoneNode` lets a broken kind point a bone elsewhere than its node; `mtoon` a broken kind
// change a material's MToon data.
function vrm1Document({ humanBoneNode = (name, index) => index, mtoon = (definition) => definition } = {}) {
  const avatar = avatarDocument("+z");
  const { document, nodes, materials } = avatar;
  const VrmExtension = jsonExtension("VRMC_vrm", (context, json) => {
    const index = nodeIndexer(context, nodes);
    json.extensions = {
      ...json.extensions,
      VRMC_vrm: vrm1((name) => humanBoneNode(name, index(name), json.nodes.length), HUMAN_BONE_NAMES, { eyelids: context.nodeIndexMap.get(avatar.eyelidNode) }),
    };
  });
  const SpringExtension = jsonExtension("VRMC_springBone", (context, json) => {
    json.extensions = { ...json.extensions, VRMC_springBone: springBone1(nodeIndexer(context, nodes), HAIR_CHAINS, HEAD_COLLIDER) };
  });
  const MToonExtension = jsonExtension("VRMC_materials_mtoon", (context, json) => {
    for (const material of MATERIALS) {
      const definition = json.materials[context.materialIndexMap.get(materials.get(material.name))];
      definition.extensions = { ...definition.extensions, VRMC_materials_mtoon: mtoon(mtoon1(material), json) };
    }
  });
  const ConstraintExtension = jsonExtension("VRMC_node_constraint", (context, json) => {
    const index = nodeIndexer(context, nodes);
    const definition = json.nodes[index(TWIST_NODE.name)];
    definition.extensions = { ...definition.extensions, VRMC_node_constraint: rollConstraint(index("leftHand")) };
  });
  const extensions = [VrmExtension, SpringExtension, MToonExtension, ConstraintExtension];
  for (const extension of extensions) document.createExtension(extension);
  return { document, nodes, extensions };
}

function vrm0Document() {
  const avatar = avatarDocument("-z");
  const { document, nodes, materials, meshes } = avatar;
  const VrmExtension = jsonExtension("VRM", (context, json) => {
    json.extensions = {
      ...json.extensions,
      VRM: vrm0(
        nodeIndexer(context, nodes),
        HUMAN_BONE_NAMES,
        { eyelidMesh: context.meshIndexMap.get(meshes.eyelids), bodyMesh: context.meshIndexMap.get(meshes.body) },
        HAIR_CHAINS,
        HEAD_COLLIDER,
        // VRM 0.x pairs material properties with glTF materials by place.
        MATERIALS.toSorted((a, b) => context.materialIndexMap.get(materials.get(a.name)) - context.materialIndexMap.get(materials.get(b.name))),
      ),
    };
  });
  document.createExtension(VrmExtension);
  return { document, extensions: [VrmExtension] };
}

// A quaternion turning `degrees` about the z axis.
const aboutZ = (degrees) => {
  const half = (degrees * Math.PI) / 360;
  return [0, 0, Math.sin(half), Math.cos(half)];
};

// A wave of the right arm on `nodes` of an avatar's rig standing in a T-pose facing +Z: the upper arm
// rises a little, the forearm stands up and swings to and fro, and the arm comes down again.
function addWave(document, nodes) {
  const accessor = accessors(document);
  const times = [0, 0.3, 0.55, 0.8, 1.05, 1.3, 1.55, 1.75, 2].map((t) => (t * WAVE_SECONDS) / 2);
  // The avatar's right arm points along -X, so turning it by a negative angle about Z raises it.
  const upperArm = [0, -20, -25, -25, -25, -25, -25, -20, 0];
  const forearm = [0, -50, -85, -45, -85, -45, -85, -50, 0];
  const clip = document.createAnimation(WAVE_CLIP);
  const input = accessor("SCALAR", new Float32Array(times));
  for (const [bone, degrees] of [["rightUpperArm", upperArm], ["rightLowerArm", forearm]]) {
    const sampler = document
      .createAnimationSampler()
      .setInput(input)
      .setOutput(accessor("VEC4", new Float32Array(degrees.flatMap(aboutZ))))
      .setInterpolation("LINEAR");
    clip.addSampler(sampler).addChannel(document.createAnimationChannel().setTargetNode(nodes.get(bone)).setTargetPath("rotation").setSampler(sampler));
  }
}

// The rig alone (VRM animations stand facing +Z in a T-pose) with the wave of the right arm.
function waveDocument() {
  const document = new Document();
  const scene = document.createScene("Scene");
  const nodes = skeleton(
    document,
    scene,
    HUMAN_BONES.map(([name, parent, position]) => ({ name, parent, position })),
  );
  addWave(document, nodes);
  return { document, nodes };
}

// `humanBones`: [bone name, node name] pairs of the animation's humanoid.
function vrmaDocument(humanBones) {
  const { document, nodes } = waveDocument();
  const AnimationExtension = jsonExtension("VRMC_vrm_animation", (context, json) => {
    const index = nodeIndexer(context, nodes);
    json.extensions = { ...json.extensions, VRMC_vrm_animation: vrmAnimation(humanBones.map(([bone, node]) => [bone, index(node)])) };
  });
  document.createExtension(AnimationExtension);
  return { document, extensions: [AnimationExtension] };
}

// The avatar with a clip of its own on its bones, as avatar tools export one: the right arm waves.
function vrm1WithClipDocument() {
  const made = vrm1Document();
  addWave(made.document, made.nodes);
  return made;
}

const documents = {
  vrm1: () => vrm1Document(),
  vrm0: () => vrm0Document(),
  "vrma-wave": () => vrmaDocument(HUMAN_BONE_NAMES.map((name) => [name, name])),
  // The left foot names a node past the last one: valid glTF, unusable humanoid.
  "vrm1-bad-bones": () => vrm1Document({ humanBoneNode: (name, index, nodeCount) => (name === "leftFoot" ? nodeCount + 7 : index) }),
  // Its humanoid names the moving nodes in another rig's words (and case), none of them a humanoid bone.
  "vrma-no-humanoid": () =>
    vrmaDocument([
      ["Hips", "hips"],
      ["RightArm", "rightUpperArm"],
      ["RightForeArm", "rightLowerArm"],
    ]),
  // The same waving rig as a plain glTF animation, as a user might pick by mistake.
  "glb-not-vrma": () => ({ document: waveDocument().document, extensions: [] }),
  "vrm1-with-clip": () => vrm1WithClipDocument(),
  // Its MToon shade texture names a texture past the last one.
  "vrm1-bad-mtoon": () =>
    vrm1Document({ mtoon: (definition, json) => ({ ...definition, shadeMultiplyTexture: { index: (json.textures?.length ?? 0) + 5 } }) }),
};
export const VRM_FIXTURE_KINDS = Object.keys(documents);

/** Writes the fixture of `kind` (one of VRM_FIXTURE_KINDS) to `path`. */
export async function writeVrmFixture(kind, path) {
  const make = documents[kind];
  if (make === undefined) throw new Error(`no VRM fixture of kind ${kind}; the kinds are ${VRM_FIXTURE_KINDS.join(", ")}`);
  const { document, extensions } = make();
  const bytes = await new NodeIO().registerExtensions(extensions).writeBinary(document);
  await writeFile(path, bytes);
  return path;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [kind, path] = process.argv.slice(2);
  if (kind === undefined || path === undefined) throw new Error("usage: node vrm_fixtures.mjs <kind> <output>");
  await writeVrmFixture(kind, path);
}
