// Stands in place of the whole stage while a model of it loads: a turning ring around a pulsing
// dot, so the case never shows a half-built stage.

import { useFrame } from "@react-three/fiber";
import { useRef } from "react";
import type { Mesh } from "three";
import { useMotionDemand } from "../../figureScene/sceneMotion";

export function ModelLoadingIndicator() {
  const ring = useRef<Mesh>(null);
  const dot = useRef<Mesh>(null);
  useMotionDemand("ambient");

  useFrame(({ clock }) => {
    const t = clock.elapsedTime;
    if (ring.current !== null) {
      ring.current.rotation.y = 1.8 * t;
      ring.current.rotation.x = 0.25 * Math.sin(0.6 * t);
    }
    dot.current?.scale.setScalar(0.7 + 0.3 * Math.sin(2.5 * t));
  });

  return (
    <group position={[0, 0.1, 0]}>
      <mesh ref={ring}>
        <torusGeometry args={[0.32, 0.025, 16, 48]} />
        <meshStandardMaterial color="#A8E6CF" emissive="#7BC8A8" emissiveIntensity={0.6} transparent opacity={0.9} />
      </mesh>
      <mesh ref={dot}>
        <sphereGeometry args={[0.06, 16, 16]} />
        <meshStandardMaterial color="#7BC8A8" emissive="#7BC8A8" emissiveIntensity={0.9} />
      </mesh>
    </group>
  );
}
