// The floor light of the "display-glow" effect: a soft oval lying on the figures' floor under
// their feet, which pulses gently. The effect's warm points rise around the figures above it.

import { useFrame } from "@react-three/fiber";
import { useRef } from "react";
import { AdditiveBlending, type MeshBasicMaterial } from "three";
import { FloorEllipse } from "./FloorEllipse";
import { scaledFloor, type EffectFloor } from "../logic/effectFloor";
import type { EffectIntensityPreset } from "../logic";

export interface FloorGlowProps {
  preset: EffectIntensityPreset;
  floor: EffectFloor;
}

/** Just above the floor, so the light is not lost in a base's top face. */
const FLOOR_LIFT = 0.005;
const NO_REACH = { outward: 0, vertical: 0 } as const;

export function FloorGlow({ preset, floor }: FloorGlowProps) {
  const material = useRef<MeshBasicMaterial>(null);
  const drawn = scaledFloor(floor, preset.scale);

  useFrame(({ clock }) => {
    if (material.current !== null) material.current.opacity = 0.38 * preset.opacity * (0.82 + 0.08 * Math.sin(0.7 * clock.elapsedTime));
  });

  return (
    <FloorEllipse floor={drawn} reach={NO_REACH}>
      <mesh position={[0, FLOOR_LIFT, 0]} rotation={[-Math.PI / 2, 0, 0]}>
        <circleGeometry args={[drawn.halfWidth, 64]} />
        <meshBasicMaterial ref={material} color="#F2B76A" transparent blending={AdditiveBlending} depthWrite={false} />
      </mesh>
    </FloorEllipse>
  );
}
