// Render page: exposes window.renderThumbnail(url, kind) -> PNG data URL, and sets window.thumbnailReady.
import * as THREE from 'three';
import { GLTFLoader } from 'three/addons/loaders/GLTFLoader.js';
import { MeshoptDecoder } from 'three/addons/libs/meshopt_decoder.module.js';
import { placeOnGround, frameCamera } from './framing.js';
import { makeRenderer, makeEnvironment, addLights, makeShadowCatcher } from './studio.js';
import { makeContactShadow } from './contact-shadow.js';

const OUTPUT = 512;
const SUPERSAMPLE = 2; // drawn at 1024 with MSAA, then halved for clean edges

const glCanvas = document.createElement('canvas');
const renderer = makeRenderer(glCanvas, OUTPUT * SUPERSAMPLE);
const environment = makeEnvironment(renderer);
const loader = new GLTFLoader().setMeshoptDecoder(MeshoptDecoder);

const outCanvas = document.createElement('canvas');
outCanvas.width = outCanvas.height = OUTPUT;
const out = outCanvas.getContext('2d');
out.imageSmoothingEnabled = true;
out.imageSmoothingQuality = 'high';

// Shadows of parts held out in front can reach past the frame; fading the outer few pixels to
// alpha 0 keeps the edges clean. The framing leaves at least 6 % margin, so the model is untouched.
const EDGE_FADE = 16;
function edgeMask(horizontal) {
  const gradient = horizontal ? out.createLinearGradient(0, 0, OUTPUT, 0) : out.createLinearGradient(0, 0, 0, OUTPUT);
  // The outermost pixel row stays fully clear, then alpha ramps up over EDGE_FADE pixels.
  const stops = [[0, 0], [1, 0], [1 + EDGE_FADE, 1], [OUTPUT - 1 - EDGE_FADE, 1], [OUTPUT - 1, 0], [OUTPUT, 0]];
  for (const [px, alpha] of stops) gradient.addColorStop(px / OUTPUT, `rgba(0,0,0,${alpha})`);
  return gradient;
}
const EDGE_MASKS = [edgeMask(true), edgeMask(false)];

function disposeTree(root) {
  root.traverse((obj) => {
    obj.geometry?.dispose();
    for (const material of [obj.material].flat().filter(Boolean)) {
      for (const value of Object.values(material)) if (value?.isTexture) value.dispose();
      material.dispose();
    }
  });
}

async function renderThumbnail(url, kind) {
  const gltf = await loader.loadAsync(url);
  const { holder, points, size } = placeOnGround(gltf.scene);
  holder.traverse((obj) => {
    if (obj.isMesh) obj.castShadow = obj.receiveShadow = true;
  });

  const scene = new THREE.Scene();
  scene.environment = environment;
  scene.environmentIntensity = 1.0;
  scene.add(holder);

  const camera = frameCamera(points, kind);
  // Half the frame's width in scene units at the model's distance: the ground shadow fades out within it.
  const frameHalf = camera.position.distanceTo(new THREE.Vector3(0, size.y / 2, 0)) * Math.tan(THREE.MathUtils.degToRad(camera.fov / 2));
  const footprint = Math.max(size.x, size.z);

  const contact = makeContactShadow(renderer, scene, {
    span: footprint * 1.8 + 0.2,
    reach: Math.max(0.12, size.y * 0.35),
    darkness: 1.6,
    opacity: kind === 'base' ? 0.55 : 0.7,
    softness: kind === 'base' ? 0.012 : 0.02,
  });
  addLights(scene);
  const catcher = makeShadowCatcher(0.2, Math.min(footprint * 0.4 + 0.1, frameHalf * 0.7), Math.min(footprint * 0.6 + 0.3, frameHalf * 0.95));
  scene.add(contact.plane, catcher);

  renderer.setRenderTarget(null);
  renderer.setClearColor(0x000000, 0);
  renderer.render(scene, camera);

  out.globalCompositeOperation = 'copy';
  out.drawImage(glCanvas, 0, 0, OUTPUT, OUTPUT);
  out.globalCompositeOperation = 'destination-in';
  for (const mask of EDGE_MASKS) {
    out.fillStyle = mask;
    out.fillRect(0, 0, OUTPUT, OUTPUT);
  }
  const png = outCanvas.toDataURL('image/png');

  contact.dispose();
  disposeTree(scene);
  return png;
}

window.renderThumbnail = renderThumbnail;
window.thumbnailReady = true;
