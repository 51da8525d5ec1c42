// Holds the single view's figure at the yaw and tilt the user gave it. Read every frame (before the
// frame is drawn) rather than rendered, so a drag does not re-render the figure. The showcase's
// fallback view holds still.

import { useFrame } from "@react-three/fiber";
import { useRef, type ReactNode } from "react";
import type { Group } from "three";
import { useDisplayView } from "../interaction/viewStore";

export function FigureViewGroup({ followView, children }: { followView: boolean; children: ReactNode }) {
  const group = useRef<Group>(null);
  useFrame(() => {
    if (group.current === null || !followView) return;
    const { yaw, tilt } = useDisplayView.getState();
    group.current.rotation.set(tilt, yaw, 0);
  });
  return <group ref={group}>{children}</group>;
}
