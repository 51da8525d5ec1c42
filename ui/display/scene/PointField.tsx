// One ambient point field: glowing dots laid out by the field's kind, turning slowly about the
// vertical. One draw call; the dots add their light to what is behind them.

import { useFrame, useThree, type RootState } from "@react-three/fiber";
import { useEffect, useMemo, useRef } from "react";
import { AdditiveBlending, type Points } from "three";
import { createGlowSprite } from "./glowSprite";
import { DEFAULT_CAMERA_DISTANCE } from "../../figureScene/SceneCamera";
import type { DisplayMode } from "../../state";
import { pointFieldPositions, pointFieldTurnRates, type EffectKind } from "../logic";

export interface PointFieldProps {
  kind: EffectKind;
  count: number;
  displayMode: DisplayMode;
  /** World units, shrinking with distance. */
  size: number;
  color: string;
  opacity: number;
}

/**
 * Pixels per unit of point size. An orthographic camera (the showcase's) draws points at their
 * size in pixels, attenuation or not, which would leave them under a pixel; there they get the
 * size the perspective camera gives them at its distance from the stage.
 */
function pointSizeScale({ camera, size }: RootState): number {
  return "isOrthographicCamera" in camera && camera.isOrthographicCamera === true ? size.height / 2 / DEFAULT_CAMERA_DISTANCE : 1;
}

export function PointField({ kind, count, displayMode, size, color, opacity }: PointFieldProps) {
  const points = useRef<Points>(null);
  const sizeScale = useThree(pointSizeScale);
  const positions = useMemo(() => pointFieldPositions(count, displayMode, kind), [count, displayMode, kind]);
  // Geometry and material go with the element (react-three-fiber disposes them); the sprite is ours.
  const sprite = useMemo(() => createGlowSprite(), []);
  useEffect(() => () => sprite?.dispose(), [sprite]);

  useFrame((_, delta) => {
    if (points.current !== null) points.current.rotation.y += delta * pointFieldTurnRates[kind];
  });

  return (
    <points ref={points}>
      {/* A new geometry for new positions, so its bounding sphere is measured afresh. */}
      <bufferGeometry key={`${count}:${displayMode}:${kind}`}>
        <bufferAttribute attach="attributes-position" args={[positions, 3]} />
      </bufferGeometry>
      <pointsMaterial
        map={sprite}
        size={size * sizeScale}
        color={color}
        opacity={opacity}
        transparent
        alphaTest={0.02}
        depthWrite={false}
        blending={AdditiveBlending}
        sizeAttenuation
      />
    </points>
  );
}
