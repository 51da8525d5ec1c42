// The stage: offset by the user, turned by auto-rotation, fitted to the window in single mode, with
// the ambient effects around it. While any model of it loads, the loading indicator stands in its
// place.

import { useFrame } from "@react-three/fiber";
import { Suspense, useLayoutEffect, useRef } from "react";
import type { Group } from "three";
import { useShallow } from "zustand/react/shallow";
import { AmbientEffects } from "./AmbientEffects";
import { ModelLoadingIndicator } from "./ModelLoadingIndicator";
import { ShowcaseArrangement } from "./ShowcaseArrangement";
import { SingleView } from "./SingleView";
import { DisplayFit } from "../../figureScene/DisplayFit";
import { useMotionDemand } from "../../figureScene/sceneMotion";
import { useSettingsStore, type DisplayMode, type SettingsState } from "../../state";
import { autoRotationStep, singleFitKey } from "../logic";

function fitKeyOf(state: SettingsState): string {
  return singleFitKey({
    figure: state.currentPet,
    displayBaseEnabled: state.displayBaseEnabled,
    singleBaseId: state.singleBaseId,
    viewResetNonce: state.viewResetNonce,
  });
}

function StageEffects({ mode }: { mode: DisplayMode }) {
  const effects = useSettingsStore(
    useShallow((state) => ({
      enabled: state.displayEffectEnabled,
      effectMode: state.displayEffectMode,
      intensity: state.displayEffectIntensity,
      currentPetId: state.currentPet.id,
      showcasePetIds: state.showcasePetIds,
    })),
  );
  if (!effects.enabled) return null;
  return (
    <AmbientEffects
      mode={effects.effectMode}
      intensity={effects.intensity}
      displayMode={mode}
      currentPetId={effects.currentPetId}
      showcasePetIds={effects.showcasePetIds}
    />
  );
}

export function DisplayStage({ mode }: { mode: DisplayMode }) {
  const { offsetX, offsetY, showcaseStageScale, autoRotate, viewResetNonce, fitKey } = useSettingsStore(
    useShallow((state) => ({
      offsetX: state.stageOffsetX,
      offsetY: state.stageOffsetY,
      showcaseStageScale: state.showcaseStageScale,
      autoRotate: state.autoRotate,
      viewResetNonce: state.viewResetNonce,
      fitKey: fitKeyOf(state),
    })),
  );
  const stage = useRef<Group>(null);
  const single = mode === "single";
  useMotionDemand(single && autoRotate ? "ambient" : null);

  useLayoutEffect(() => {
    if (stage.current !== null) stage.current.rotation.y = 0;
  }, [viewResetNonce]);

  useFrame((_, delta) => {
    const group = stage.current;
    if (group === null) return;
    if (!single) {
      if (group.rotation.y !== 0) group.rotation.y = 0;
      return;
    }
    if (autoRotate) group.rotation.y += autoRotationStep(delta);
  });

  return (
    <group ref={stage} position={[offsetX, offsetY, 0]} scale={single ? 1 : showcaseStageScale}>
      <Suspense fallback={<ModelLoadingIndicator />}>
        <DisplayFit enabled={single} fitKey={fitKey} decorations={<StageEffects mode={mode} />}>
          {single ? <SingleView mode="single" /> : <ShowcaseArrangement />}
        </DisplayFit>
      </Suspense>
    </group>
  );
}
