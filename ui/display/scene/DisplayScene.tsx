// The canvas of the display case: transparent renderer, the camera of the effective mode, the
// display's look (lights and tuning, shared with the import preview), the backdrop and the stage. A
// change of the effective mode builds the scene anew but keeps the canvas and its rendering context: the
// camera of the new mode takes over, and the old mode's figures give back what they hold in the context
// that still draws (a context left behind would keep it until the page collects it). The canvas draws
// on demand (FrameDriver) and not at all while the window is out of sight.

import { Canvas } from "@react-three/fiber";
import { Fragment, useRef, useState } from "react";
import { OrthographicCamera, PerspectiveCamera } from "three";
import { CoverageReader } from "./CoverageReader";
import { DisplayBackdrop } from "./DisplayBackdrop";
import { DisplayStage } from "./DisplayStage";
import { FrameDriver } from "./FrameDriver";
import { DisplayLook } from "../../figureScene/DisplayLook";
import { displayRenderer } from "../../figureScene/displayRenderer";
import { DEFAULT_CAMERA_DISTANCE, SceneCamera } from "../../figureScene/SceneCamera";
import { catalogue } from "../../catalogue";
import { useSettingsStore, type DisplayMode } from "../../state";
import { DisplayPointerControls } from "../interaction/DisplayPointerControls";
import { FigureViewReset } from "../interaction/FigureViewReset";
import { usePictureBob } from "../frames/usePictureBob";
import { useWindowInSight } from "../frames/useWindowInSight";
import { useDisplayView } from "../interaction/viewStore";
import { ContextLossWarning } from "../lifecycle/ContextLossWarning";

const createRenderer = displayRenderer();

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

export function DisplayScene({ mode }: { mode: DisplayMode }) {
  const inSight = useWindowInSight();
  const canvas = useRef<HTMLCanvasElement>(null);
  const [cameras] = useState(makeModeCameras);
  usePictureBob(canvas);

  return (
    <div style={{ position: "absolute", inset: 0, background: "transparent" }}>
      <Canvas
        frameloop={inSight ? "demand" : "never"}
        camera={cameras[mode]}
        gl={createRenderer}
        flat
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
          <DisplayLook />
          <SceneBackdrop mode={mode} />
          <DisplayStage mode={mode} />
        </Fragment>
      </Canvas>
    </div>
  );
}
