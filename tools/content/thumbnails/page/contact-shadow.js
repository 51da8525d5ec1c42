// Soft contact shadow: the model's underside seen from the ground looking up, darker the closer
// it is to the ground, blurred and laid on a transparent plane under the model.
import * as THREE from 'three';
import { FullScreenQuad } from 'three/addons/postprocessing/Pass.js';
import { HorizontalBlurShader } from 'three/addons/shaders/HorizontalBlurShader.js';
import { VerticalBlurShader } from 'three/addons/shaders/VerticalBlurShader.js';

const RESOLUTION = 512;

// Depth material that writes black with an alpha falling from `darkness` at the ground to 0 at the camera's far plane.
function heightFadeMaterial(darkness) {
  const material = new THREE.MeshDepthMaterial({ depthTest: false, depthWrite: false });
  material.onBeforeCompile = (shader) => {
    const line = 'gl_FragColor = vec4( vec3( 1.0 - fragCoordZ ), opacity );';
    if (!shader.fragmentShader.includes(line)) throw new Error('three.js depth shader changed; update the contact shadow');
    // A uniform rather than a constant in the source: three.js reuses one compiled program for every shadow.
    shader.uniforms.darkness = { value: darkness };
    shader.fragmentShader = 'uniform float darkness;\n' +
      shader.fragmentShader.replace(line, 'gl_FragColor = vec4( vec3( 0.0 ), ( 1.0 - fragCoordZ ) * darkness );');
  };
  return material;
}

// Renders the contact shadow for everything in `scene` and returns the plane (to add to the scene) and a dispose().
// `span` is the plane's side, `reach` how high above the ground parts still darken it, `softness` the blur
// tap spacing in scene units (the blur spreads about four times that).
export function makeContactShadow(renderer, scene, { span, reach, darkness, opacity, softness }) {
  const target = new THREE.WebGLRenderTarget(RESOLUTION, RESOLUTION);
  const scratch = new THREE.WebGLRenderTarget(RESOLUTION, RESOLUTION);

  const camera = new THREE.OrthographicCamera(-span / 2, span / 2, span / 2, -span / 2, 0, reach);
  camera.position.y = -0.002; // just under the ground so soles resting at y = 0 are not clipped
  camera.rotation.x = Math.PI / 2; // looking up, image top towards +z

  const depthMaterial = heightFadeMaterial(darkness);
  scene.overrideMaterial = depthMaterial;
  renderer.setRenderTarget(target);
  renderer.setClearColor(0x000000, 0);
  renderer.clear();
  renderer.render(scene, camera);
  scene.overrideMaterial = null;

  // Two rounds of separable blur, the second finer, give a smooth falloff without banding.
  const horizontal = new THREE.ShaderMaterial(HorizontalBlurShader);
  const vertical = new THREE.ShaderMaterial(VerticalBlurShader);
  horizontal.depthTest = vertical.depthTest = false;
  const quad = new FullScreenQuad();
  for (const step of [softness / span, (softness * 0.4) / span]) {
    quad.material = horizontal;
    horizontal.uniforms.tDiffuse.value = target.texture;
    horizontal.uniforms.h.value = step;
    renderer.setRenderTarget(scratch);
    quad.render(renderer);
    quad.material = vertical;
    vertical.uniforms.tDiffuse.value = scratch.texture;
    vertical.uniforms.v.value = step;
    renderer.setRenderTarget(target);
    quad.render(renderer);
  }
  renderer.setRenderTarget(null);

  // The plane geometry lies in XZ facing down; scale.y = -1 turns it to face up while keeping
  // the texture's top at +z, matching the camera above.
  const geometry = new THREE.PlaneGeometry(span, span).rotateX(Math.PI / 2);
  const material = new THREE.MeshBasicMaterial({ map: target.texture, transparent: true, opacity, depthWrite: false, toneMapped: false });
  const plane = new THREE.Mesh(geometry, material);
  plane.scale.y = -1;
  plane.position.y = 0.001;
  plane.renderOrder = 1;

  return {
    plane,
    dispose() {
      for (const thing of [target, scratch, depthMaterial, horizontal, vertical, quad, geometry, material]) thing.dispose();
    },
  };
}
