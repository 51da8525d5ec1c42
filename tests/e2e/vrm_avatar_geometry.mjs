// The test avatar's shape: a chibi humanoid in a T-pose, about 0.97 m tall, built from lathed parts
// (limbs, hair strands, skirt) and ellipsoids (head, eyes, feet), each vertex skinned to the bones of its
// part. Everything is laid out facing +Z with the avatar's left on +X; `facing: "-z"` turns the whole
// avatar half a turn about the vertical, as VRM 0.x avatars stand.

// Humanoid bones as [name, parent, rest position]: the skeleton of both VRM versions and of the animation.
const SIDE_BONES = (side, x) => [
  [`${side}Shoulder`, "chest", [0.04 * x, 0.5, 0]],
  [`${side}UpperArm`, `${side}Shoulder`, [0.11 * x, 0.5, 0]],
  [`${side}LowerArm`, `${side}UpperArm`, [0.24 * x, 0.5, 0]],
  [`${side}Hand`, `${side}LowerArm`, [0.36 * x, 0.5, 0]],
  [`${side}UpperLeg`, "hips", [0.07 * x, 0.33, 0]],
  [`${side}LowerLeg`, `${side}UpperLeg`, [0.07 * x, 0.19, 0]],
  [`${side}Foot`, `${side}LowerLeg`, [0.07 * x, 0.05, 0]],
  [`${side}Eye`, "head", [0.075 * x, 0.74, 0.16]],
];
export const HUMAN_BONES = [
  ["hips", null, [0, 0.36, 0]],
  ["spine", "hips", [0, 0.42, 0]],
  ["chest", "spine", [0, 0.47, 0]],
  ["neck", "chest", [0, 0.53, 0]],
  ["head", "neck", [0, 0.56, 0]],
  ...SIDE_BONES("left", 1),
  ...SIDE_BONES("right", -1),
];

const HEAD_CENTER = [0, 0.76, 0];
const HEAD_RADII = [0.21, 0.2, 0.2];
export const HEAD_COLLIDER = { offset: [0, 0.2, 0], radius: 0.2 };

// Twin tails from the sides of the head and two locks at the back, each hanging straight down along a
// chain of three turning joints and an end point.
const HAIR_STRANDS = [
  { name: "HairTailL", root: [0.225, 0.8, -0.04], length: 0.36, radius: 0.04 },
  { name: "HairTailR", root: [-0.225, 0.8, -0.04], length: 0.36, radius: 0.04 },
  { name: "HairBackL", root: [0.09, 0.8, -0.225], length: 0.26, radius: 0.035 },
  { name: "HairBackR", root: [-0.09, 0.8, -0.225], length: 0.26, radius: 0.035 },
];
const STRAND_JOINTS = 4;

// A twist helper in the left forearm, turned by a constraint half as far as the hand rolls.
export const TWIST_NODE = { name: "leftForearmTwist", parent: "leftLowerArm", position: [0.3, 0.5, 0] };

// sRGB colours (as a painter picks them); glTF stores linear factors.
const COLOURS = {
  Skin: [1.0, 0.87, 0.78],
  Eyelid: [1.0, 0.84, 0.75],
  Hair: [0.93, 0.42, 0.62],
  Dress: [0.33, 0.56, 0.94],
  EyeWhite: [0.99, 0.99, 1.0],
  Pupil: [0.16, 0.1, 0.3],
  Lash: [0.24, 0.14, 0.2],
  Mouth: [0.72, 0.22, 0.3],
  Shoe: [0.32, 0.2, 0.16],
};
// Materials with a thin dark outline; eyes and lids go without, as drawn faces do.
const OUTLINED = new Set(["Skin", "Hair", "Dress", "Shoe"]);
const OUTLINE = [0.42, 0.26, 0.34];
// The toon shade of each colour: the same hue a little darker.
const SHADE = 0.8;

/** The eyelids' morph targets in order: each closes the lid of one eye. */
export const EYELID_TARGETS = [
  { name: "blinkLeft", eye: "leftEye" },
  { name: "blinkRight", eye: "rightEye" },
];

const srgbToLinear = (c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
const colour = (srgb) => ({ srgb, linear: srgb.map(srgbToLinear) });

/** The avatar's materials: name, base and shade colours and the outline's (null: none), each in sRGB and linear. */
export const MATERIALS = Object.entries(COLOURS).map(([name, srgb]) => ({
  name,
  base: colour(srgb),
  shade: colour(srgb.map((c) => c * SHADE)),
  outline: OUTLINED.has(name) ? colour(OUTLINE) : null,
}));

const add = (a, b) => a.map((v, i) => v + b[i]);
const scale = (a, s) => a.map((v) => v * s);
const dot = (a, b) => a.reduce((sum, v, i) => sum + v * b[i], 0);
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
const normalize = (a) => scale(a, 1 / Math.hypot(...a));

// A surface of revolution about `axis` through `base`: `profile` is [along, radius] pairs with `along`
// rising; a radius of 0 closes the end. Normals come from the profile's slope.
function lathe(base, axis, profile, segments = 16) {
  const w = normalize(axis);
  const u = normalize(cross(Math.abs(w[1]) < 0.9 ? [0, 1, 0] : [1, 0, 0], w));
  const v = cross(w, u);
  const positions = [];
  const normals = [];
  const indices = [];
  profile.forEach(([along, radius], ring) => {
    const previous = profile[Math.max(ring - 1, 0)];
    const next = profile[Math.min(ring + 1, profile.length - 1)];
    const dAlong = next[0] - previous[0];
    const dRadius = next[1] - previous[1];
    for (let segment = 0; segment <= segments; segment++) {
      const angle = (segment / segments) * 2 * Math.PI;
      const radial = add(scale(u, Math.cos(angle)), scale(v, Math.sin(angle)));
      positions.push(...add(base, add(scale(w, along), scale(radial, radius))));
      normals.push(...normalize(add(scale(radial, dAlong), scale(w, -dRadius))));
    }
  });
  const row = segments + 1;
  for (let ring = 0; ring + 1 < profile.length; ring++) {
    for (let segment = 0; segment < segments; segment++) {
      const a = ring * row + segment;
      const b = a + 1;
      const c = a + row + 1;
      const d = a + row;
      indices.push(a, b, d, b, c, d);
    }
  }
  return { positions, normals, indices };
}

// A half circle from one pole to the other, as a lathe profile of a sphere of radius 1.
const sphereProfile = (rings) => Array.from({ length: rings + 1 }, (_, i) => [-Math.cos((i / rings) * Math.PI), Math.sin((i / rings) * Math.PI)]);

// An ellipsoid about `center` with the given radii; `keep(direction)` drops triangles whose centre
// points elsewhere (the hair cap is the part of a sphere around the back and top of the head).
function ellipsoid(center, radii, { rings = 8, segments = 12, keep } = {}) {
  const unit = lathe([0, 0, 0], [0, 1, 0], sphereProfile(rings), segments);
  const positions = [];
  const normals = [];
  for (let i = 0; i < unit.positions.length; i += 3) {
    const p = unit.positions.slice(i, i + 3);
    positions.push(...add(center, p.map((c, k) => c * radii[k])));
    normals.push(...normalize(unit.normals.slice(i, i + 3).map((c, k) => c / radii[k])));
  }
  if (keep === undefined) return { positions, normals, indices: unit.indices };
  const kept = [];
  for (let i = 0; i < unit.indices.length; i += 3) {
    const corners = unit.indices.slice(i, i + 3);
    const middle = corners.reduce((sum, index) => add(sum, unit.positions.slice(index * 3, index * 3 + 3)), [0, 0, 0]);
    if (keep(normalize(middle))) kept.push(...corners);
  }
  return compact({ positions, normals, indices: kept });
}

// Drops the vertices no triangle uses, so every vertex of a part is drawn.
function compact({ positions, normals, indices }) {
  const renumbered = new Map();
  const out = { positions: [], normals: [], indices: [] };
  for (const index of indices) {
    if (!renumbered.has(index)) {
      renumbered.set(index, renumbered.size);
      out.positions.push(...positions.slice(index * 3, index * 3 + 3));
      out.normals.push(...normals.slice(index * 3, index * 3 + 3));
    }
    out.indices.push(renumbered.get(index));
  }
  return out;
}

// A rounded rod from `from` to `to` (a capsule, thinner towards `to` by `taper`).
function rod(from, to, radius, { taper = 1, rings = 3, segments = 10 } = {}) {
  const length = Math.hypot(...to.map((c, i) => c - from[i]));
  const cap = Array.from({ length: rings + 1 }, (_, i) => (i / rings) * (Math.PI / 2));
  const profile = [
    ...cap.map((a) => [radius * (1 - Math.cos(a)), radius * Math.sin(a)]),
    ...cap.reverse().map((a) => [length - radius * taper * (1 - Math.cos(a)), radius * taper * Math.sin(a)]),
  ];
  return lathe(from, to.map((c, i) => c - from[i]), profile, segments);
}

// Skin weights along a straight chain of bones: a vertex belongs to the bone whose stretch it lies on,
// passing to the next bone within `blend` of that bone's joint.
function alongChain(bones, blend) {
  return (position, rest) => {
    const start = rest(bones[0]);
    const direction = normalize(rest(bones[bones.length - 1]).map((c, i) => c - start[i]));
    const at = dot(position.map((c, i) => c - start[i]), direction);
    const joints = bones.map((bone) => dot(rest(bone).map((c, i) => c - start[i]), direction));
    for (let k = joints.length - 1; k > 0; k--) {
      if (at < joints[k] - blend) continue;
      const share = Math.min((at - (joints[k] - blend)) / (2 * blend), 1);
      return share >= 1 ? [[bones[k], 1]] : [[bones[k - 1], 1 - share], [bones[k], share]];
    }
    return [[bones[0], 1]];
  };
}
const onBone = (bone) => () => [[bone, 1]];

const strandJointNames = (strand) => Array.from({ length: STRAND_JOINTS }, (_, i) => `${strand.name}${i}`);

/** Hair joints as [name, parent, rest position]: each strand's root hangs from the head. */
export const HAIR_BONES = HAIR_STRANDS.flatMap((strand) =>
  strandJointNames(strand).map((name, i, names) => [name, i === 0 ? "head" : names[i - 1], add(strand.root, [0, (-strand.length * i) / (STRAND_JOINTS - 1), 0])]),
);

/** The hair strands' spring chains: a name and the joint names from root to end point. */
export const HAIR_CHAINS = HAIR_STRANDS.map((strand) => ({ name: strand.name, joints: strandJointNames(strand) }));

// Eyes are flattened front to back so they sit in the face rather than on it.
const EYE_RADII = [0.055, 0.06, 0.034];
// A lid over each eye: a band of an ellipsoid a little outside the eyeball (and anything on it, however
// the eye turns) whose rim covers the top of the eye; its morph target pulls the rim down over the whole
// eye. `polar(t, closed)` places ring t (0 to 1) of the band as an angle down from the top.
const LID_RADII = EYE_RADII.map((r) => r + 0.01);
const LID_OPEN = 0.85;
const LID_CLOSED = 2.9;
function lidBand(center, radii, polar) {
  const rings = 10;
  const segments = 20;
  const sphere = (down, around) => [Math.sin(down) * Math.cos(around), Math.cos(down), Math.sin(down) * Math.sin(around)];
  const point = (direction) => add(center, direction.map((c, k) => c * radii[k]));
  const normal = (direction) => normalize(direction.map((c, k) => c / radii[k]));
  const positions = [];
  const normals = [];
  const closedPositions = [];
  const closedNormals = [];
  for (let ring = 0; ring <= rings; ring++) {
    for (let segment = 0; segment <= segments; segment++) {
      const around = -(segment / segments) * 2 * Math.PI;
      const open = sphere(polar(ring / rings, false), around);
      const closed = sphere(polar(ring / rings, true), around);
      positions.push(...point(open));
      normals.push(...normal(open));
      closedPositions.push(...point(closed));
      closedNormals.push(...normal(closed));
    }
  }
  const indices = [];
  const row = segments + 1;
  for (let ring = 0; ring < rings; ring++) {
    for (let segment = 0; segment < segments; segment++) {
      const a = ring * row + segment;
      indices.push(a, a + row, a + 1, a + 1, a + row, a + row + 1);
    }
  }
  return { positions, normals, indices, closed: { positions: closedPositions, normals: closedNormals } };
}
// The lid from the top to its rim, and a dark lash line just outside along the rim.
const LASH_WIDTH = 0.16;
const eyelid = (center) => lidBand(center, LID_RADII, (t, closed) => t * (closed ? LID_CLOSED : LID_OPEN));
const lash = (center) =>
  lidBand(
    center,
    LID_RADII.map((r) => r + 0.0015),
    (t, closed) => (closed ? LID_CLOSED : LID_OPEN) - LASH_WIDTH * (1 - t),
  );

// The parts of the avatar, each with its material, shape and skin weights.
function parts(rest) {
  const eye = (side) => rest(`${side}Eye`);
  const bodyParts = [
    { material: "Skin", shape: ellipsoid(HEAD_CENTER, HEAD_RADII, { rings: 16, segments: 24 }), bind: onBone("head") },
    {
      material: "Hair",
      // Over the crown and the back and sides, leaving the face (below the fringe) free.
      shape: ellipsoid(add(HEAD_CENTER, [0, 0.008, -0.006]), [0.222, 0.212, 0.214], {
        rings: 24,
        segments: 32,
        keep: ([, y, z]) => y > 0.45 || (z < 0.15 && y > -0.35),
      }),
      bind: onBone("head"),
    },
    { material: "Mouth", shape: ellipsoid([0, 0.655, 0.168], [0.028, 0.01, 0.012], { rings: 4, segments: 8 }), bind: onBone("head") },
    { material: "Skin", shape: rod([0, 0.5, 0], [0, 0.6, 0], 0.04), bind: onBone("neck") },
    { material: "Dress", shape: ellipsoid([0, 0.445, 0], [0.115, 0.1, 0.085]), bind: alongChain(["hips", "spine", "chest"], 0.02) },
    {
      material: "Dress",
      shape: lathe([0, 0.27, 0], [0, 1, 0], [[0, 0], [0, 0.14], [0.006, 0.162], [0.025, 0.158], [0.14, 0.09], [0.16, 0]]),
      bind: onBone("hips"),
    },
  ];
  for (const [side, x] of [["left", 1], ["right", -1]]) {
    bodyParts.push(
      { material: "EyeWhite", shape: ellipsoid(eye(side), EYE_RADII, { rings: 10, segments: 16 }), bind: onBone(`${side}Eye`) },
      { material: "Pupil", shape: ellipsoid(add(eye(side), [0, -0.004, 0.026]), [0.03, 0.037, 0.011]), bind: onBone(`${side}Eye`) },
      {
        // A catchlight up and to the outside of the pupil, inside the closed lid.
        material: "EyeWhite",
        shape: ellipsoid(add(eye(side), [0.011 * x, 0.014, 0.033]), [0.008, 0.008, 0.005], { rings: 4, segments: 8 }),
        bind: onBone(`${side}Eye`),
      },
      { material: "Dress", shape: ellipsoid([0.12 * x, 0.5, 0], [0.055, 0.045, 0.045]), bind: onBone(`${side}UpperArm`) },
      { material: "Skin", shape: rod([0.1 * x, 0.5, 0], [0.35 * x, 0.5, 0], 0.03), bind: alongChain([`${side}UpperArm`, `${side}LowerArm`, `${side}Hand`], 0.03) },
      { material: "Skin", shape: ellipsoid([0.37 * x, 0.5, 0], [0.04, 0.035, 0.03]), bind: onBone(`${side}Hand`) },
      { material: "Skin", shape: rod([0.07 * x, 0.32, 0], [0.07 * x, 0.05, 0], 0.038), bind: alongChain([`${side}UpperLeg`, `${side}LowerLeg`, `${side}Foot`], 0.03) },
      { material: "Shoe", shape: ellipsoid([0.07 * x, 0.035, 0.025], [0.048, 0.035, 0.075]), bind: onBone(`${side}Foot`) },
    );
  }
  for (const strand of HAIR_STRANDS) {
    const [root, ...turning] = strandJointNames(strand).slice(0, -1);
    const tip = add(strand.root, [0, -strand.length, 0]);
    bodyParts.push({ material: "Hair", shape: rod(strand.root, tip, strand.radius, { taper: 0.35 }), bind: alongChain([root, ...turning], strand.length / 6) });
  }
  return bodyParts;
}

const turnHalf = ([x, y, z]) => [-x, y, -z];

/**
 * The avatar laid out for one facing: bones with rest positions, the body's skinned primitives by
 * material and the eyelids' primitives by material, each with a closing morph target per eye
 * (EYELID_TARGETS).
 * @param {"+z" | "-z"} facing
 */
export function avatarGeometry(facing) {
  const place = facing === "+z" ? (p) => p : turnHalf;
  const allBones = [...HUMAN_BONES, ...HAIR_BONES, [TWIST_NODE.name, TWIST_NODE.parent, TWIST_NODE.position]];
  const restOf = new Map(allBones.map(([name, , position]) => [name, position]));
  const rest = (name) => restOf.get(name);
  const bones = allBones.map(([name, parent, position]) => ({ name, parent, position: place(position) }));
  const jointNames = bones.map((bone) => bone.name);

  const skinned = (shape, bind) => {
    const joints = [];
    const weights = [];
    for (let i = 0; i < shape.positions.length; i += 3) {
      const binding = bind(shape.positions.slice(i, i + 3), rest);
      const padded = [...binding, ...Array(4 - binding.length).fill([jointNames[0], 0])];
      joints.push(...padded.map(([name]) => jointNames.indexOf(name)));
      weights.push(...padded.map(([, weight]) => weight));
    }
    const move = (values) => {
      const out = [];
      for (let i = 0; i < values.length; i += 3) out.push(...place(values.slice(i, i + 3)));
      return out;
    };
    return { ...shape, positions: move(shape.positions), normals: move(shape.normals), joints, weights, move };
  };

  // Parts of one material share a primitive; a closing part (`closes`: its eye's target) moves by the
  // difference to its closed shape in that target and stays put in the other.
  const primitives = (list) => {
    const byMaterial = new Map();
    for (const { material, shape, bind, closes } of list) {
      const part = skinned(shape, bind);
      const merged = byMaterial.get(material) ?? { positions: [], normals: [], joints: [], weights: [], indices: [], targets: [] };
      const offset = merged.positions.length / 3;
      merged.positions.push(...part.positions);
      merged.normals.push(...part.normals);
      merged.joints.push(...part.joints);
      merged.weights.push(...part.weights);
      merged.indices.push(...part.indices.map((index) => index + offset));
      if (closes !== undefined) {
        const still = Array(part.positions.length).fill(0);
        const moves = {
          positions: part.move(shape.closed.positions).map((c, i) => c - part.positions[i]),
          normals: part.move(shape.closed.normals).map((c, i) => c - part.normals[i]),
        };
        EYELID_TARGETS.forEach((_, target) => {
          merged.targets[target] ??= { positions: [], normals: [] };
          merged.targets[target].positions.push(...(target === closes ? moves.positions : still));
          merged.targets[target].normals.push(...(target === closes ? moves.normals : still));
        });
      }
      byMaterial.set(material, merged);
    }
    return byMaterial;
  };

  const lids = EYELID_TARGETS.flatMap(({ eye }, target) => [
    { material: "Eyelid", shape: eyelid(rest(eye)), bind: onBone("head"), closes: target },
    { material: "Lash", shape: lash(rest(eye)), bind: onBone("head"), closes: target },
  ]);
  return { bones, body: primitives(parts(rest)), eyelids: primitives(lids) };
}
