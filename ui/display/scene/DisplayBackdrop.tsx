// The plane behind the stage. It hangs directly under the scene root, so stage offset, rotation
// and fit never move it, and it is drawn before everything else.

import { useMemo } from "react";
import { Color, DoubleSide } from "three";
import type { BackdropMode } from "../../catalogue";

export interface DisplayBackdropProps {
  mode: BackdropMode;
  color?: string | undefined;
  gradientFrom?: string | undefined;
  gradientTo?: string | undefined;
}

const SOLID_FALLBACK = "#1a1a2e";
const GRADIENT_TOP_FALLBACK = "#0a0a1a";
const GRADIENT_BOTTOM_FALLBACK = "#1a1a3e";

// The gradient is written as is: no tone mapping and no output conversion, so the two stored
// colours (linear values) are mixed and shown without further change.
const GRADIENT_VERTEX = /* glsl */ `
varying vec2 vUv;
void main() {
  vUv = uv;
  gl_Position = projectionMatrix * modelViewMatrix * vec4(position, 1.0);
}`;

const GRADIENT_FRAGMENT = /* glsl */ `
uniform vec3 colorTop;
uniform vec3 colorBottom;
varying vec2 vUv;
void main() {
  gl_FragColor = vec4(mix(colorBottom, colorTop, vUv.y), 1.0);
}`;

function GradientMaterial({ top, bottom }: { top: string; bottom: string }) {
  const uniforms = useMemo(() => ({ colorTop: { value: new Color() }, colorBottom: { value: new Color() } }), []);
  uniforms.colorTop.value.set(top);
  uniforms.colorBottom.value.set(bottom);
  return (
    <shaderMaterial
      uniforms={uniforms}
      vertexShader={GRADIENT_VERTEX}
      fragmentShader={GRADIENT_FRAGMENT}
      side={DoubleSide}
      toneMapped={false}
    />
  );
}

export function DisplayBackdrop({ mode, color, gradientFrom, gradientTo }: DisplayBackdropProps) {
  if (mode !== "solid" && mode !== "gradient") return null;
  return (
    <mesh position={[0, 0, -3]} renderOrder={-1}>
      <planeGeometry args={[20, 20]} />
      {mode === "solid" ? (
        <meshBasicMaterial color={color ?? SOLID_FALLBACK} side={DoubleSide} />
      ) : (
        <GradientMaterial top={gradientFrom ?? GRADIENT_TOP_FALLBACK} bottom={gradientTo ?? GRADIENT_BOTTOM_FALLBACK} />
      )}
    </mesh>
  );
}
