// How a figure looks, the same in the display case and in the import preview: the lights of the
// settings' material style and highlight softness, and the tuning pass with the settings' brightness,
// saturation and contrast. The canvas must draw with displayRenderer() and be `flat`.

import { useThree } from "@react-three/fiber";
import { useEffect, useRef } from "react";
import type { ShaderPass } from "three/addons/postprocessing/ShaderPass.js";
import { createDisplayTuningPass, setDisplayTuning } from "./displayTuningPass";
import { SceneLights } from "./SceneLights";
import { useSettingsStore } from "../state";

function useTuningPass(): void {
  const gl = useThree((state) => state.gl);
  const invalidate = useThree((state) => state.invalidate);
  const brightness = useSettingsStore((state) => state.displayBrightness);
  const saturation = useSettingsStore((state) => state.displaySaturation);
  const contrast = useSettingsStore((state) => state.displayContrast);
  const pass = useRef<ShaderPass | null>(null);

  useEffect(() => {
    const installed = createDisplayTuningPass();
    pass.current = installed;
    gl.setEffects([installed]);
    return () => {
      gl.setEffects([]);
      installed.dispose();
      pass.current = null;
    };
  }, [gl]);

  useEffect(() => {
    if (pass.current === null) return;
    setDisplayTuning(pass.current, { brightness, saturation, contrast });
    invalidate();
  }, [gl, brightness, saturation, contrast, invalidate]);
}

export function DisplayLook() {
  const materialStyle = useSettingsStore((state) => state.materialStyle);
  const highlightSoftness = useSettingsStore((state) => state.displayHighlightSoftness);
  useTuningPass();
  return <SceneLights materialStyle={materialStyle} highlightSoftness={highlightSoftness} />;
}
