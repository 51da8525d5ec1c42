// Browser half of render.mjs: each avatar in each pose, one viewport per pose, framed on the avatar.
import * as THREE from "three";
import { GLTFLoader } from "three/addons/loaders/GLTFLoader.js";
import { VRMLoaderPlugin, VRMUtils } from "@pixiv/three-vrm";
import { createVRMAnimationClip, VRMAnimationLoaderPlugin, VRMLookAtQuaternionProxy } from "@pixiv/three-vrm-animation";

const POSES = ["rest", "blink", "look", "three-quarter", "arms-lowered"];

window.renderPoses = async (avatars, motion, at, cell) => {
  const renderer = new THREE.WebGLRenderer({ antialias: true, preserveDrawingBuffer: true });
  renderer.setSize(cell * POSES.length, cell * avatars.length);
  renderer.setScissorTest(true);
  document.body.appendChild(renderer.domElement);
  const loader = new GLTFLoader();
  loader.register((parser) => new VRMLoaderPlugin(parser));
  loader.register((parser) => new VRMAnimationLoaderPlugin(parser));
  const animation = motion ? (await loader.loadAsync(motion)).userData.vrmAnimations[0] : null;

  for (const [row, url] of avatars.entries()) {
    const vrm = (await loader.loadAsync(url)).userData.vrm;
    // VRM 0.x faces -Z: turned like VRM 1.0, with its springs started from the new stance.
    VRMUtils.rotateVRM0(vrm);
    vrm.scene.updateMatrixWorld(true);
    vrm.springBoneManager?.reset();
    const proxy = new VRMLookAtQuaternionProxy(vrm.lookAt);
    proxy.name = "VRMLookAtQuaternionProxy";
    vrm.scene.add(proxy);

    const scene = new THREE.Scene();
    const light = new THREE.DirectionalLight(0xffffff, Math.PI);
    light.position.set(1, 1.5, 2);
    scene.add(vrm.scene, light, new THREE.AmbientLight(0xffffff, 0.6));
    const target = new THREE.Object3D();
    scene.add(target);
    const mixer = new THREE.AnimationMixer(vrm.scene);
    const action = animation ? mixer.clipAction(createVRMAnimationClip(animation, vrm)) : null;

    const box = new THREE.Box3().setFromObject(vrm.scene);
    const centre = box.getCenter(new THREE.Vector3());
    const size = box.getSize(new THREE.Vector3());
    const distance = (Math.max(size.y, size.x) * 0.55) / Math.tan(THREE.MathUtils.degToRad(15));
    target.position.set(centre.x + size.y * 2, box.max.y, centre.z + size.y * 2);
    // VRM 0.x normalized bones keep the model's own facing, so a turn about Z lowers the other way.
    const lowering = vrm.meta.metaVersion === "0" ? -1.2 : 1.2;

    for (const [column, pose] of POSES.entries()) {
      vrm.humanoid.resetNormalizedPose();
      vrm.expressionManager?.resetValues();
      vrm.lookAt.target = pose === "look" ? target : null;
      action?.stop();
      if (pose === "blink") vrm.expressionManager?.setValue("blink", 1);
      if (pose === "look" && action) {
        action.play();
        mixer.setTime(at);
      }
      if (pose === "arms-lowered") {
        vrm.humanoid.getNormalizedBoneNode("leftUpperArm").rotation.z = -lowering;
        vrm.humanoid.getNormalizedBoneNode("rightUpperArm").rotation.z = lowering;
      }
      vrm.update(1 / 60);
      const camera = new THREE.PerspectiveCamera(30, 1, 0.01, 100);
      const yaw = pose === "three-quarter" ? THREE.MathUtils.degToRad(45) : 0;
      camera.position.set(centre.x + distance * Math.sin(yaw), centre.y + size.y * 0.1, centre.z + distance * Math.cos(yaw));
      camera.lookAt(centre);
      const y = (avatars.length - 1 - row) * cell;
      renderer.setViewport(column * cell, y, cell, cell);
      renderer.setScissor(column * cell, y, cell, cell);
      renderer.setClearColor(row % 2 ? 0x7f8590 : 0x8a8f99);
      renderer.clear();
      renderer.render(scene, camera);
    }
  }
};
