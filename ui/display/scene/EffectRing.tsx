// The flat ring of the "soft-halo" and "moon-trail" effects: lying on the figures' floor around
// their feet (in front of the front figures and behind them, never across a face), unlit,
// spinning about its own axis, rising and falling with its points and breathing in opacity.

import { useFrame } from "@react-three/fiber";
import { useRef } from "react";
import type { Mesh, MeshBasicMaterial } from "three";
import { FloorEllipse } from "./FloorEllipse";
import { effectKindColors, RING_BOB, ringBobAt, type EffectIntensityPreset } from "../logic";
import { scaledFloor, type EffectFloor } from "../logic/effectFloor";

export interface EffectRingProps {
  kind: "soft-halo" | "moon-trail";
  preset: EffectIntensityPreset;
  floor: EffectFloor;
}

const TUBES = { "soft-halo": 0.03, "moon-trail": 0.018 } as const;

export function EffectRing({ kind, preset, floor }: EffectRingProps) {
  const ring = useRef<Mesh>(null);
  const material = useRef<MeshBasicMaterial>(null);
  const drawn = scaledFloor(floor, preset.scale);
  const tube = TUBES[kind];

  useFrame(({ clock }) => {
    const t = clock.elapsedTime;
    if (ring.current !== null) {
      ring.current.rotation.z = 0.18 * t;
      ring.current.position.y = ringBobAt(t);
    }
    if (material.current !== null) material.current.opacity = preset.opacity * (0.72 + 0.16 * Math.sin(1.2 * t));
  });

  return (
    <FloorEllipse floor={drawn} reach={{ outward: tube, vertical: tube + RING_BOB.height }}>
      <mesh ref={ring} rotation={[Math.PI / 2, 0, 0]}>
        <torusGeometry args={[drawn.halfWidth, tube, 12, 96]} />
        <meshBasicMaterial ref={material} color={effectKindColors[kind]} transparent depthWrite={false} />
      </mesh>
    </FloorEllipse>
  );
}
