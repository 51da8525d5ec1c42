// Puts a model on the ground at unit size and aims the camera so the model fills a set share of the frame.
import * as THREE from 'three';

// Camera angles and fill per kind: figures in a three-quarter view from slightly above,
// bases from higher up so the motif on top reads.
export const VIEWS = {
  figure: { yawDeg: 28, pitchDeg: 13, fillHeight: 0.8, maxFillWidth: 0.88 },
  base: { yawDeg: 28, pitchDeg: 30, fillWidth: 0.85, maxFillHeight: 0.85 },
};
const FOV_DEG = 28;

// World-space positions of every vertex, after skinning and morphs, so framing follows the visible shape
// rather than a loose bounding box.
function worldVertices(root) {
  const points = [];
  const v = new THREE.Vector3();
  root.updateMatrixWorld(true);
  root.traverse((obj) => {
    if (!obj.isMesh || !obj.visible || !obj.geometry.attributes.position) return;
    const count = obj.geometry.attributes.position.count;
    for (let i = 0; i < count; i++) {
      obj.getVertexPosition(i, v);
      points.push(v.clone().applyMatrix4(obj.matrixWorld));
    }
  });
  return points;
}

// Wraps the model in a group scaled to a largest side of 1, centred over the origin, resting on y = 0.
export function placeOnGround(model) {
  const points = worldVertices(model);
  if (points.length === 0) throw new Error('the model has no mesh to render');
  const box = new THREE.Box3().setFromPoints(points);
  const size = box.getSize(new THREE.Vector3());
  const scale = 1 / Math.max(size.x, size.y, size.z);
  const centre = box.getCenter(new THREE.Vector3());
  model.position.set(-centre.x, -box.min.y, -centre.z);
  const holder = new THREE.Group();
  holder.add(model);
  holder.scale.setScalar(scale);
  holder.updateMatrixWorld(true);
  return { holder, points: worldVertices(holder), size: size.multiplyScalar(scale) };
}

// Frame extents of the points in normalised device units (-1..1) seen from the camera.
function extents(camera, points) {
  camera.updateMatrixWorld(true);
  const inverse = camera.matrixWorldInverse;
  const t = Math.tan(THREE.MathUtils.degToRad(camera.fov / 2));
  let minX = Infinity, maxX = -Infinity, minY = Infinity, maxY = -Infinity;
  const v = new THREE.Vector3();
  for (const p of points) {
    v.copy(p).applyMatrix4(inverse);
    const x = v.x / (-v.z * t), y = v.y / (-v.z * t);
    minX = Math.min(minX, x); maxX = Math.max(maxX, x);
    minY = Math.min(minY, y); maxY = Math.max(maxY, y);
  }
  return { cx: (minX + maxX) / 2, cy: (minY + maxY) / 2, w: (maxX - minX) / 2, h: (maxY - minY) / 2 };
}

// Returns a camera looking along the kind's view direction, moved sideways to centre the points
// and along its axis until their extent matches the wanted fill (a few fixed-point steps converge).
export function frameCamera(points, kind) {
  const view = VIEWS[kind];
  const yaw = THREE.MathUtils.degToRad(view.yawDeg), pitch = THREE.MathUtils.degToRad(view.pitchDeg);
  const back = new THREE.Vector3(Math.sin(yaw) * Math.cos(pitch), Math.sin(pitch), Math.cos(yaw) * Math.cos(pitch));
  const camera = new THREE.PerspectiveCamera(FOV_DEG, 1, 0.01, 100);
  const sphere = new THREE.Sphere().setFromPoints(points);
  const t = Math.tan(THREE.MathUtils.degToRad(FOV_DEG / 2));
  camera.position.copy(sphere.center).addScaledVector(back, sphere.radius / t * 1.2);
  camera.lookAt(sphere.center);
  camera.updateMatrix();
  const right = new THREE.Vector3(), up = new THREE.Vector3();
  camera.matrix.extractBasis(right, up, new THREE.Vector3());

  for (let step = 0; step < 40; step++) {
    const e = extents(camera, points);
    const depth = camera.position.distanceTo(sphere.center);
    const grow = view.fillHeight
      ? Math.max(e.h / view.fillHeight, e.w / view.maxFillWidth)
      : Math.max(e.w / view.fillWidth, e.h / view.maxFillHeight);
    camera.position.addScaledVector(right, e.cx * depth * t).addScaledVector(up, e.cy * depth * t);
    camera.position.addScaledVector(back, depth * (grow - 1));
    if (Math.abs(grow - 1) < 1e-7 && Math.abs(e.cx) < 1e-7 && Math.abs(e.cy) < 1e-7) break;
  }
  const depth = camera.position.distanceTo(sphere.center);
  camera.near = Math.max(0.01, depth - sphere.radius * 2);
  camera.far = depth + sphere.radius * 4;
  camera.updateProjectionMatrix();
  return camera;
}
