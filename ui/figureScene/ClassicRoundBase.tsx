// The procedural round stand, coloured by the figure's rarity, with the glow ring, sparkles and
// halo of the higher rarities. The decorations reach beyond the stand and move, so the window
// fit ignores them.

import { useFrame } from "@react-three/fiber";
import { useMemo, useRef } from "react";
import type { Mesh, MeshStandardMaterial } from "three";
import { Sparkles } from "./Sparkles";
import { useMotionDemand } from "./sceneMotion";
import {
  classicBaseBodyColor,
  classicRoundBaseSize,
  IGNORE_FIT_KEY,
  rarityBaseStyle,
  ultraRareRingHue,
  type ClassicRoundBaseSize,
} from "./logic";

export interface ClassicRoundBaseProps {
  rarity: string | undefined;
  /** Base unit u. */
  unit: number;
  /** Clamped radius multiplier m. */
  radiusMultiplier: number;
}

const SPARKLE_COUNT = 18;

function GlowRing({ size, glowColor, cyclesHue }: { size: ClassicRoundBaseSize; glowColor: string; cyclesHue: boolean }) {
  const material = useRef<MeshStandardMaterial>(null);
  useMotionDemand(cyclesHue ? "ambient" : null);
  useFrame(({ clock }) => {
    if (cyclesHue) material.current?.emissive.setHSL(ultraRareRingHue(clock.elapsedTime), 0.8, 0.3);
  });
  return (
    <mesh position={[0, size.ringY, 0]} rotation={[Math.PI / 2, 0, 0]}>
      <torusGeometry args={[size.ringRadius, size.ringTube, 8, 48]} />
      <meshStandardMaterial ref={material} color={glowColor} emissive={glowColor} emissiveIntensity={0.8} transparent opacity={0.6} />
    </mesh>
  );
}

function Halo({ size }: { size: ClassicRoundBaseSize }) {
  const halo = useRef<Mesh>(null);
  useMotionDemand("ambient");
  useFrame(({ clock }) => {
    if (halo.current === null) return;
    const t = clock.elapsedTime;
    halo.current.rotation.x = Math.PI / 2 + 0.1 * Math.sin(0.5 * t);
    halo.current.rotation.z = 0.2 * t;
  });
  return (
    <mesh ref={halo} position={[0, size.haloY, 0]} rotation={[Math.PI / 2, 0, 0]}>
      <torusGeometry args={[size.haloRadius, size.haloTube, 16, 64]} />
      <meshStandardMaterial color="#cc66ff" emissive="#cc66ff" emissiveIntensity={1} transparent opacity={0.4} />
    </mesh>
  );
}

export function ClassicRoundBase({ rarity, unit, radiusMultiplier }: ClassicRoundBaseProps) {
  const style = rarityBaseStyle(rarity);
  const size = classicRoundBaseSize(unit, radiusMultiplier);
  const bodyColor = useMemo(() => classicBaseBodyColor(style), [style]);
  const { glowColor } = style;

  return (
    <group>
      <mesh position={[0, size.bodyY, 0]} castShadow receiveShadow>
        <cylinderGeometry args={[size.topRadius, size.bottomRadius, size.height, style.segments]} />
        <meshLambertMaterial color={bodyColor} />
      </mesh>
      <mesh position={[0, size.sheenY, 0]} receiveShadow>
        <cylinderGeometry args={[size.sheenRadius, size.sheenRadius, size.sheenHeight, 64]} />
        <meshLambertMaterial color="#f4f1ea" transparent opacity={0.16} />
      </mesh>
      <group userData={{ [IGNORE_FIT_KEY]: true }}>
        {glowColor !== null && <GlowRing size={size} glowColor={glowColor} cyclesHue={rarity === "UR"} />}
        {glowColor !== null && style.showParticles && (
          <Sparkles count={SPARKLE_COUNT} side={size.sparkleCube} size={2} speed={0.3} color={glowColor} position={[0, size.sparkleY, 0]} />
        )}
        {style.showHalo && <Halo size={size} />}
      </group>
    </group>
  );
}
