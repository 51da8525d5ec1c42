// Lays a flat effect shape on the figures' floor: its children draw a circle of radius
// `halfWidth` in the floor's plane, which this frame squeezes along the depth to the floor's
// ellipse and shrinks, each frame, as far as needed to keep it inside the window.

import { useFrame } from "@react-three/fiber";
import { useRef, type ReactNode } from "react";
import type { Group } from "three";
import type { EffectFloor } from "../logic/effectFloor";
import { floorEllipseShareInView, type FloorReach } from "../logic/floorEllipseInView";

export interface FloorEllipseProps {
  /** The floor's ellipse at the size drawn. */
  floor: EffectFloor;
  reach: FloorReach;
  children: ReactNode;
}

export function FloorEllipse({ floor, reach, children }: FloorEllipseProps) {
  const frame = useRef<Group>(null);
  const depthRatio = floor.halfDepth / floor.halfWidth;

  useFrame(({ camera }) => {
    const group = frame.current;
    const parent = group?.parent;
    if (group === null || parent === null || parent === undefined) return;
    parent.updateWorldMatrix(true, false);
    const share = floorEllipseShareInView(floor, reach, camera, parent.matrixWorld);
    group.scale.set(share, 1, share * depthRatio);
  });

  return (
    <group ref={frame} position={[0, floor.y, 0]}>
      {children}
    </group>
  );
}
