// The product-shot studio: renderer settings, a neutral room environment and the light rig,
// all sized for a model normalised to a largest side of 1 standing on y = 0.
import * as THREE from 'three';
import { RoomEnvironment } from 'three/addons/environments/RoomEnvironment.js';

export function makeRenderer(canvas, size) {
  const renderer = new THREE.WebGLRenderer({ canvas, antialias: true, alpha: true, preserveDrawingBuffer: true });
  renderer.setPixelRatio(1);
  renderer.setSize(size, size, false);
  renderer.setClearColor(0x000000, 0);
  renderer.outputColorSpace = THREE.SRGBColorSpace;
  renderer.toneMapping = THREE.NeutralToneMapping;
  renderer.toneMappingExposure = 0.9;
  renderer.shadowMap.enabled = true;
  renderer.shadowMap.type = THREE.VSMShadowMap;
  return renderer;
}

export function makeEnvironment(renderer) {
  const pmrem = new THREE.PMREMGenerator(renderer);
  const room = new RoomEnvironment();
  const texture = pmrem.fromScene(room, 0.04).texture;
  room.dispose();
  pmrem.dispose();
  return texture;
}

// Key light with a soft shadow from front-left above, a cool rim from behind-right, and a warm/cool hemisphere fill.
export function addLights(scene) {
  const key = new THREE.DirectionalLight(0xfff4e8, 2.0);
  key.position.set(-0.3, 3.6, 2.0);
  key.target.position.set(0, 0.35, 0);
  key.castShadow = true;
  key.shadow.mapSize.set(1024, 1024);
  Object.assign(key.shadow.camera, { left: -1.2, right: 1.2, top: 1.2, bottom: -1.2, near: 0.5, far: 8 });
  key.shadow.radius = 14;
  key.shadow.blurSamples = 24;
  key.shadow.bias = -0.0005;

  const rim = new THREE.DirectionalLight(0xe6f0ff, 2.2);
  rim.position.set(1.8, 2.0, -2.6);
  rim.target.position.set(0, 0.4, 0);

  const fill = new THREE.HemisphereLight(0xf3f6ff, 0x9a8f84, 0.5);

  scene.add(key, key.target, rim, rim.target, fill);
}

// Transparent ground that only shows the key light's shadow, fading out between two distances from the
// model's centre so a long shadow never runs into the frame's edge.
export function makeShadowCatcher(opacity, fadeFrom, fadeTo) {
  const material = new THREE.ShadowMaterial({ opacity });
  material.onBeforeCompile = (shader) => {
    const vertexLine = '#include <begin_vertex>';
    const fragmentLine = 'gl_FragColor = vec4( color, opacity * ( 1.0 - getShadowMask() ) );';
    if (!shader.vertexShader.includes(vertexLine) || !shader.fragmentShader.includes(fragmentLine)) {
      throw new Error('three.js shadow material shader changed; update the shadow catcher');
    }
    // Uniforms rather than constants in the source: three.js reuses one compiled program for every catcher.
    shader.uniforms.fadeFrom = { value: fadeFrom };
    shader.uniforms.fadeTo = { value: fadeTo };
    shader.vertexShader = 'varying vec2 vGround;\n' + shader.vertexShader.replace(vertexLine, `${vertexLine}\nvGround = position.xz;`);
    shader.fragmentShader = 'varying vec2 vGround;\nuniform float fadeFrom;\nuniform float fadeTo;\n' +
      shader.fragmentShader.replace(fragmentLine,
        'gl_FragColor = vec4( color, opacity * ( 1.0 - smoothstep( fadeFrom, fadeTo, length( vGround ) ) ) * ( 1.0 - getShadowMask() ) );');
  };
  const plane = new THREE.Mesh(new THREE.PlaneGeometry(6, 6).rotateX(-Math.PI / 2), material);
  plane.receiveShadow = true;
  return plane;
}
