// Twinkling points scattered in a cube, drifting slowly with time: the sparkle effect of the
// higher rarities on the classic round base. Positions come from a fixed seed, so a given base
// always shows the same scatter.

import { useFrame, useThree } from "@react-three/fiber";
import { useMemo } from "react";
import { Color } from "three";
import { useMotionDemand } from "./sceneMotion";
import { seededRandom } from "../shared/seededRandom";

export interface SparklesProps {
  count: number;
  /** Side of the cube the points start in. */
  side: number;
  /** Point size; about size × 25 pixels at one unit from the camera. */
  size: number;
  speed: number;
  color: string;
  position: [number, number, number];
}

const SPARKLE_VERTEX = /* glsl */ `
uniform float time;
uniform float speed;
uniform float size;
uniform float drift;
uniform float pixelRatio;
attribute float phase;
varying float vTwinkle;
void main() {
  vec3 p = position;
  float t = time * speed;
  p.x += cos(t + phase * 6.2831) * drift;
  p.y += sin(t * 1.3 + phase * 12.566) * drift;
  p.z += cos(t * 0.7 + phase * 18.849) * drift;
  vec4 viewPosition = modelViewMatrix * vec4(p, 1.0);
  gl_Position = projectionMatrix * viewPosition;
  gl_PointSize = size * 25.0 * pixelRatio / max(-viewPosition.z, 0.1);
  vTwinkle = 0.55 + 0.45 * sin(time * (1.5 + phase * 2.0) + phase * 31.4);
}`;

const SPARKLE_FRAGMENT = /* glsl */ `
uniform vec3 color;
varying float vTwinkle;
void main() {
  float distanceToCentre = length(gl_PointCoord - vec2(0.5));
  float strength = 0.05 / max(distanceToCentre, 0.001) - 0.1;
  gl_FragColor = vec4(color, clamp(strength, 0.0, 1.0) * vTwinkle);
}`;

export function Sparkles({ count, side, size, speed, color, position }: SparklesProps) {
  const pixelRatio = useThree((state) => state.viewport.dpr);
  useMotionDemand("ambient");

  const { positions, phases } = useMemo(() => {
    const random = seededRandom(0x5eed + count);
    const positions = new Float32Array(count * 3);
    const phases = new Float32Array(count);
    for (let i = 0; i < count; i += 1) {
      positions[i * 3] = (random() - 0.5) * side;
      positions[i * 3 + 1] = (random() - 0.5) * side;
      positions[i * 3 + 2] = (random() - 0.5) * side;
      phases[i] = random();
    }
    return { positions, phases };
  }, [count, side]);

  const uniforms = useMemo(
    () => ({
      time: { value: 0 },
      speed: { value: 0 },
      size: { value: 0 },
      drift: { value: 0 },
      pixelRatio: { value: 1 },
      color: { value: new Color() },
    }),
    [],
  );
  uniforms.speed.value = speed;
  uniforms.size.value = size;
  uniforms.drift.value = side * 0.08;
  uniforms.pixelRatio.value = pixelRatio;
  uniforms.color.value.set(color);

  useFrame(({ clock }) => {
    uniforms.time.value = clock.elapsedTime;
  });

  return (
    <points position={position}>
      <bufferGeometry>
        <bufferAttribute attach="attributes-position" args={[positions, 3]} />
        <bufferAttribute attach="attributes-phase" args={[phases, 1]} />
      </bufferGeometry>
      <shaderMaterial
        uniforms={uniforms}
        vertexShader={SPARKLE_VERTEX}
        fragmentShader={SPARKLE_FRAGMENT}
        transparent
        depthWrite={false}
        toneMapped={false}
      />
    </points>
  );
}
