// The three stands built from primitive shapes: a stone plinth, an elliptic acrylic disc and a
// wooden stage, all with the same footprint and their top face at the standing height.

import { proceduralBaseSize } from "./logic";

export type ProceduralBaseId = "museum-plinth" | "acrylic-disk" | "wooden-stage";

export interface ProceduralBaseProps {
  baseId: ProceduralBaseId;
  /** Base unit u. */
  unit: number;
  /** Clamped radius multiplier m. */
  radiusMultiplier: number;
}

export function ProceduralBase({ baseId, unit, radiusMultiplier }: ProceduralBaseProps) {
  const { width, depth, height, centreY } = proceduralBaseSize(unit, radiusMultiplier);

  if (baseId === "acrylic-disk") {
    return (
      <mesh position={[0, centreY, 0]} scale={[width, 1, depth]} castShadow receiveShadow>
        <cylinderGeometry args={[0.48, 0.5, height, 64]} />
        <meshPhysicalMaterial color="#9adbe8" metalness={0} roughness={0.12} transmission={0.45} transparent opacity={0.55} />
      </mesh>
    );
  }
  return (
    <mesh position={[0, centreY, 0]} scale={[width, height, depth]} castShadow receiveShadow>
      <boxGeometry />
      {baseId === "museum-plinth" ? (
        <meshStandardMaterial color="#d9d2c3" metalness={0.08} roughness={0.55} />
      ) : (
        <meshStandardMaterial color="#b9855b" metalness={0.05} roughness={0.72} />
      )}
    </mesh>
  );
}
