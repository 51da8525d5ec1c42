// The flat ring of the "soft-halo" and "moon-trail" effects: unlit, spinning about its own axis
// and breathing in opacity.

import { useFrame } from "@react-three/fiber";
import { useRef } from "react";
import type { Mesh, MeshBasicMaterial } from "three";
import type { DisplayMode } from "../../state";
import { effectKindColors, type EffectIntensityPreset } from "../logic";

export interface EffectRingProps {
  kind: "soft-halo" | "moon-trail";
  preset: EffectIntensityPreset;
  displayMode: DisplayMode;
}

const TUBES = { "soft-halo": 0.03, "moon-trail": 0.018 } as const;

export function EffectRing({ kind, preset, displayMode }: EffectRingProps) {
  const ring = useRef<Mesh>(null);
  const material = useRef<MeshBasicMaterial>(null);
  const showcase = displayMode === "showcase";
  const radius = (showcase ? 1.32 : 0.42) * preset.scale;

  useFrame(({ clock }) => {
    const t = clock.elapsedTime;
    if (ring.current !== null) ring.current.rotation.z = 0.18 * t;
    if (material.current !== null) material.current.opacity = preset.opacity * (0.72 + 0.16 * Math.sin(1.2 * t));
  });

  return (
    <mesh ref={ring} position={[0, showcase ? -0.42 : -0.1, 0]} rotation={[Math.PI / 2, 0, 0]}>
      <torusGeometry args={[radius, TUBES[kind], 12, 96]} />
      <meshBasicMaterial ref={material} color={effectKindColors[kind]} transparent depthWrite={false} />
    </mesh>
  );
}
