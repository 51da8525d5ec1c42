// The full-screen pass that applies the display's tuning (logic/displayTuning.ts) inside the
// renderer, between the scene, drawn in half floats so light surfaces keep their values past 1, and
// the renderer's own output step, which encodes to sRGB. A slider only changes uniforms: nothing is
// compiled again.
//
// The scene arrives with its colours premultiplied by coverage (the multisampled edges). Each pixel
// is tuned on its own colour, then premultiplied again in the encoded values, which is what the
// page composites over the desktop: edges blend as the figure's colour, without dark or light fringes.

import { Matrix3, ShaderMaterial, Uniform } from "three";
import { ShaderPass } from "three/addons/postprocessing/ShaderPass.js";
import { DISPLAY_EXPOSURE, tuningTransform, type DisplayTuning } from "./logic";

const FRAGMENT_SHADER = /* glsl */ `
  uniform sampler2D tDiffuse;
  uniform mat3 tuning;
  uniform float tuningOffset;
  uniform float exposure;
  uniform float knee;
  varying vec2 vUv;

  // logic/displayTuning.ts shoulder(): the value up to the knee, then a parabola up to 1 at 2 - knee.
  vec3 shoulder(vec3 value) {
    if (knee >= 1.0) return clamp(value, 0.0, 1.0);
    vec3 over = clamp(value - knee, 0.0, 2.0 * (1.0 - knee));
    return max(min(value, knee) + over - over * over / (4.0 * (1.0 - knee)), 0.0);
  }

  void main() {
    vec4 scene = texture2D(tDiffuse, vUv);
    if (scene.a <= 0.0) {
      gl_FragColor = vec4(0.0);
      return;
    }
    vec3 colour = max(scene.rgb / scene.a, 0.0) * exposure;
    vec3 encoded = sRGBTransferOETF(vec4(colour, 1.0)).rgb;
    vec3 tuned = shoulder(tuning * encoded + tuningOffset);
    gl_FragColor = vec4(sRGBTransferEOTF(vec4(tuned * scene.a, 1.0)).rgb, scene.a);
  }
`;

const VERTEX_SHADER = /* glsl */ `
  varying vec2 vUv;
  void main() {
    vUv = uv;
    gl_Position = projectionMatrix * modelViewMatrix * vec4(position, 1.0);
  }
`;

export function createDisplayTuningPass(): ShaderPass {
  return new ShaderPass(
    new ShaderMaterial({
      name: "DisplayTuning",
      uniforms: {
        tDiffuse: new Uniform(null),
        tuning: new Uniform(new Matrix3()),
        tuningOffset: new Uniform(0),
        exposure: new Uniform(DISPLAY_EXPOSURE),
        knee: new Uniform(1),
      },
      vertexShader: VERTEX_SHADER,
      fragmentShader: FRAGMENT_SHADER,
      depthTest: false,
      depthWrite: false,
    }),
  );
}

export function setDisplayTuning(pass: ShaderPass, tuning: DisplayTuning): void {
  const { matrix, offset, knee } = tuningTransform(tuning);
  (pass.uniforms.tuning!.value as Matrix3).set(...matrix);
  pass.uniforms.tuningOffset!.value = offset;
  pass.uniforms.knee!.value = knee;
}
