// The "display-glow" effect: warm points rising around the figures over a soft oval of light on
// the floor, which pulses gently.

import { useFrame } from "@react-three/fiber";
import { useRef } from "react";
import { AdditiveBlending, type MeshBasicMaterial } from "three";
import { PointField } from "./PointField";
import type { DisplayMode } from "../../state";
import { pointFieldStyle, type EffectIntensityPreset } from "../logic";

export interface DisplayGlowProps {
  preset: EffectIntensityPreset;
  displayMode: DisplayMode;
}

const DISC_SHAPES = {
  showcase: { y: -0.5, halfWidth: 1.62, halfDepth: 0.42 },
  single: { y: -0.22, halfWidth: 0.58, halfDepth: 0.2 },
} as const;

export function DisplayGlow({ preset, displayMode }: DisplayGlowProps) {
  const material = useRef<MeshBasicMaterial>(null);
  const disc = DISC_SHAPES[displayMode];

  useFrame(({ clock }) => {
    if (material.current !== null) material.current.opacity = 0.38 * preset.opacity * (0.82 + 0.08 * Math.sin(0.7 * clock.elapsedTime));
  });

  return (
    <>
      <PointField kind="display-glow" displayMode={displayMode} {...pointFieldStyle("display-glow", preset, displayMode)} />
      {/* A unit circle laid flat: its own y axis points along the depth after the turn. */}
      <mesh position={[0, disc.y, 0.02]} rotation={[-Math.PI / 2, 0, 0]} scale={[disc.halfWidth * preset.scale, disc.halfDepth * preset.scale, 1]}>
        <circleGeometry args={[1, 64]} />
        <meshBasicMaterial ref={material} color="#F2B76A" transparent blending={AdditiveBlending} depthWrite={false} />
      </mesh>
    </>
  );
}
