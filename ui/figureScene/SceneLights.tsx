// The lights of the two material styles. Every intensity follows the highlight softness h: a
// softer look lifts the fill (ambient, hemisphere) a little and dims the directed lights.

import type { MaterialStyle } from "../state";

export interface SceneLightsProps {
  materialStyle: MaterialStyle;
  /** 0 to 1. */
  highlightSoftness: number;
}

function SoftMatteLights({ h }: { h: number }) {
  return (
    <>
      <ambientLight intensity={1.05 * (1 + 0.08 * h)} />
      <hemisphereLight args={["#fffaf0", "#d8d1c6"]} intensity={0.88 * (1 + 0.05 * h)} />
      <directionalLight position={[2.4, 3.2, 3.6]} color="#fff8ee" intensity={0.26 * (1 - 0.45 * h)} castShadow />
    </>
  );
}

function OriginalLights({ h }: { h: number }) {
  const k = 1 - 0.28 * h;
  return (
    <>
      <ambientLight intensity={0.72 * (1 + 0.08 * h)} />
      <hemisphereLight args={["#ffffff", "#d8d0c4"]} intensity={0.55 * (1 + 0.05 * h)} />
      <spotLight position={[0, 3, 2]} angle={0.46} penumbra={0.62} color="#fff5e6" intensity={1.05 * k} castShadow />
      <directionalLight position={[3, 5, 4]} color="#ffffff" intensity={1.15 * k} castShadow />
      <directionalLight position={[-2, 2.5, 2]} color="#fff7ed" intensity={0.52 * k} />
      <directionalLight position={[0, 1.2, 3]} color="#ffffff" intensity={0.4 * k} />
      <pointLight position={[0, 1, -2]} color="#aaccff" intensity={0.24 * k} />
    </>
  );
}

export function SceneLights({ materialStyle, highlightSoftness }: SceneLightsProps) {
  return materialStyle === "original" ? <OriginalLights h={highlightSoftness} /> : <SoftMatteLights h={highlightSoftness} />;
}
