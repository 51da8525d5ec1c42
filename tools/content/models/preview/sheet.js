// Browser half of render.mjs: one renderer, one viewport per model and view angle.
import * as THREE from 'three';
import { GLTFLoader } from 'three/addons/loaders/GLTFLoader.js';
import { RoomEnvironment } from 'three/addons/environments/RoomEnvironment.js';

window.renderSheet = async (models, yaws, cell, elev) => {
  const renderer = new THREE.WebGLRenderer({ antialias: true, preserveDrawingBuffer: true });
  renderer.setSize(cell * models.length, cell * yaws.length);
  renderer.toneMapping = THREE.ACESFilmicToneMapping;
  renderer.setScissorTest(true);
  document.body.appendChild(renderer.domElement);
  const scene = new THREE.Scene();
  const pmrem = new THREE.PMREMGenerator(renderer);
  scene.environment = pmrem.fromScene(new RoomEnvironment(), 0.04).texture;
  scene.environmentIntensity = 0.6;
  const key = new THREE.DirectionalLight(0xffffff, 2.0);
  key.position.set(2, 4, 3);
  scene.add(key, new THREE.HemisphereLight(0xffffff, 0x8a8070, 0.6));
  const loader = new GLTFLoader();
  const loaded = [];
  for (const url of models) loaded.push((await loader.loadAsync('/' + url)).scene);
  const camera = new THREE.PerspectiveCamera(30, 1, 0.01, 100);
  loaded.forEach((obj, i) => {
    scene.add(obj);
    const box = new THREE.Box3().setFromObject(obj);
    const sphere = box.getBoundingSphere(new THREE.Sphere());
    const centre = sphere.center;
    const dist = (sphere.radius * 1.02) / Math.sin(THREE.MathUtils.degToRad(15));
    yaws.forEach((yaw, j) => {
      const a = THREE.MathUtils.degToRad(yaw);
      const flat = Math.sqrt(1 - elev * elev);
      camera.position.set(centre.x + dist * Math.sin(a) * flat, centre.y + dist * elev, centre.z + dist * Math.cos(a) * flat);
      camera.lookAt(centre);
      const y = (yaws.length - 1 - j) * cell;
      renderer.setViewport(i * cell, y, cell, cell);
      renderer.setScissor(i * cell, y, cell, cell);
      renderer.setClearColor(j % 2 ? 0xe8e4de : 0xf3efe8);
      renderer.render(scene, camera);
    });
    scene.remove(obj);
  });
  window.sheetDone = true;
};
