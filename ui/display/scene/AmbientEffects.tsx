// Light decorations around the staged figures: drifting points, a soft ring or a warm floor glow,
// by the effect's kind. They stand in the stage's decorations, so they follow its offset, turn
// and fit but not a figure's own yaw, and the fit never measures them. Each kind's points float
// around the figures; the ring and the glow's oval lie on the floor the figures stand on.
// Nothing here reacts to the pointer.

import { useFrame } from "@react-three/fiber";
import { useRef } from "react";
import type { Group } from "three";
import { EffectRing } from "./EffectRing";
import { FloorGlow } from "./FloorGlow";
import { PointField } from "./PointField";
import { useEffectFloor } from "./useEffectFloor";
import { useMotionDemand } from "../../figureScene/sceneMotion";
import type { DisplayEffectIntensity, DisplayEffectMode, DisplayMode } from "../../state";
import { effectIntensityPresets, pointFieldStyle, resolveEffectKind, ringBobAt } from "../logic";

export interface AmbientEffectsProps {
  mode: DisplayEffectMode;
  intensity: DisplayEffectIntensity;
  /** The effective display mode. */
  displayMode: DisplayMode;
  currentPetId: string | null | undefined;
  showcasePetIds: readonly string[];
}

/** Radians the drifting kinds turn per drawn frame, at a preset speed of 1. */
const DRIFT_TURN_STEPS = { stardust: 0.008, "floating-motes": 0.006 } as const;
/** Radians per second the ring kinds turn. */
const RING_TURN_RATES = { "soft-halo": 0.16, "moon-trail": 0.42 } as const;

export function AmbientEffects({ mode, intensity, displayMode, currentPetId, showcasePetIds }: AmbientEffectsProps) {
  const group = useRef<Group>(null);
  const kind = resolveEffectKind(mode, displayMode, currentPetId, showcasePetIds);
  const preset = effectIntensityPresets[intensity];
  const height = displayMode === "showcase" ? 0.08 : 0.1;
  const floor = useEffectFloor(displayMode);
  useMotionDemand("ambient");

  useFrame(({ clock }) => {
    const effects = group.current;
    if (effects === null) return;
    const t = clock.elapsedTime;
    switch (kind) {
      case "stardust":
      case "floating-motes":
        effects.rotation.y += DRIFT_TURN_STEPS[kind] * preset.speed;
        effects.position.y = height;
        break;
      case "display-glow":
        effects.rotation.y = 0;
        effects.position.y = height;
        break;
      case "soft-halo":
      case "moon-trail":
        effects.rotation.y = RING_TURN_RATES[kind] * t;
        effects.position.y = height + ringBobAt(t);
        break;
    }
  });

  return (
    <>
      <group ref={group} position={[0, height, 0]}>
        <PointField kind={kind} displayMode={displayMode} {...pointFieldStyle(kind, preset, displayMode)} />
      </group>
      {kind === "display-glow" && <FloorGlow preset={preset} floor={floor} />}
      {(kind === "soft-halo" || kind === "moon-trail") && <EffectRing kind={kind} preset={preset} floor={floor} />}
    </>
  );
}
