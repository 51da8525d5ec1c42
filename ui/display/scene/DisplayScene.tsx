// The canvas of the display case: transparent renderer, the camera of the effective mode, the
// lights of the material style, the backdrop and the stage. A change of the effective mode builds the
// scene anew but keeps the canvas and its rendering context: the camera of the new mode takes over, and
// the old mode's figures give back what they hold in the context that still draws (a context left
// behind would keep it until the page collects it). The canvas draws on demand (FrameDriver) and not at
// all while the window is out of sight.

import { Canvas } from "@react-three/fiber";
import { Fragment, useRef, useState } from "react";
import { LinearToneMapping, OrthographicCamera, PerspectiveCamera, SRGBColorSpace } from "three";
import { CoverageReader } from "./CoverageReader";
import { DisplayBackdrop } from "./DisplayBackdrop";
import { DisplayStage } from "./DisplayStage";
import { FrameDriver } from "./FrameDriver";
import { DEFAULT_CAMERA_DISTANCE, SceneCamera } from "./SceneCamera";
import { SceneLights } from "./SceneLights";
import { catalogue } from "../../catalogue";
import { useSettingsStore, type DisplayMode } from "../../state";
import { DisplayPointerControls } from "../interaction/DisplayPointerControls";
import { FigureViewReset } from "../interaction/FigureViewReset";
import { usePictureBob } from "../frames/usePictureBob";
import { useWindowInSight } from "../frames/useWindowInSight";
import { useDisplayView } from "../interaction/viewStore";
import { ContextLossWarning } from "../lifecycle/ContextLossWarning";

const RENDERER_OPTIONS = {
  alpha: true,
  antialias: true,
  powerPreference: "high-performance",
  toneMapping: LinearToneMapping,
  toneMappingExposure: 1.04,
  outputColorSpace: SRGBColorSpace,
} as const;

const PIXEL_RATIO_RANGE: [number, number] = [1, 1.5];

/** The single view looks through a perspective camera; the showcase through an orthographic one. */
function makeModeCameras(): Record<DisplayMode, PerspectiveCamera | OrthographicCamera> {
  const showcase = new OrthographicCamera(-1, 1, 1, -1, 0.1, 1000);
  // One world unit is 170 logical pixels.
  showcase.zoom = 170;
  return { single: new PerspectiveCamera(35, 1, 0.1, 1000), showcase };
}

function SceneBackdrop({ mode }: { mode: DisplayMode }) {
  const backdropId = useSettingsStore((state) => (mode === "showcase" ? state.showcaseBackdropId : state.singleBackdropId));
  const backdrop = catalogue.backdropById(backdropId);
  return <DisplayBackdrop mode={backdrop.mode} color={backdrop.color} gradientFrom={backdrop.gradientFrom} gradientTo={backdrop.gradientTo} />;
}

/** The single view's camera comes as close or goes as far as the user's Shift+wheel took it. */
function ViewCamera({ mode }: { mode: DisplayMode }) {
  const distance = useDisplayView((state) => state.cameraDistance);
  return <SceneCamera distance={mode === "single" ? distance : DEFAULT_CAMERA_DISTANCE} />;
}

function SceneLighting() {
  const materialStyle = useSettingsStore((state) => state.materialStyle);
  const highlightSoftness = useSettingsStore((state) => state.displayHighlightSoftness);
  return <SceneLights materialStyle={materialStyle} highlightSoftness={highlightSoftness} />;
}

export function DisplayScene({ mode }: { mode: DisplayMode }) {
  const brightness = useSettingsStore((state) => state.displayBrightness);
  const saturation = useSettingsStore((state) => state.displaySaturation);
  const contrast = useSettingsStore((state) => state.displayContrast);
  const inSight = useWindowInSight();
  const canvas = useRef<HTMLCanvasElement>(null);
  const [cameras] = useState(makeModeCameras);
  usePictureBob(canvas);

  return (
    <div
      style={{
        position: "absolute",
        inset: 0,
        background: "transparent",
        filter: `brightness(${brightness}) saturate(${saturation}) contrast(${contrast})`,
      }}
    >
      <Canvas
        frameloop={inSight ? "demand" : "never"}
        camera={cameras[mode]}
        gl={RENDERER_OPTIONS}
        dpr={PIXEL_RATIO_RANGE}
        shadows={false}
        ref={canvas}
        style={{ background: "transparent" }}
      >
        <Fragment key={mode}>
          <FrameDriver inSight={inSight} />
          <CoverageReader />
          <ViewCamera mode={mode} />
          <FigureViewReset />
          <DisplayPointerControls />
          <ContextLossWarning />
          <SceneLighting />
          <SceneBackdrop mode={mode} />
          <DisplayStage mode={mode} />
        </Fragment>
      </Canvas>
    </div>
  );
}
