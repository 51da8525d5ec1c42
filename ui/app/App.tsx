// The document's start-up: decide which window this is, then mount that window's root.

import { lazy, Suspense, useEffect, useState } from "react";
import { LoadingScreen } from "./LoadingScreen";
import { PanelErrorBoundary } from "./PanelErrorBoundary";
import { startInterfaceState } from "./startInterfaceState";
import { detectWindow, type Detection } from "./windowDetection";
import { ControlPanel } from "../panel/ControlPanel";
import { currentWindowLabel, hasNativeBridge } from "../platform";
import { logger } from "../shared/logger";

const DisplayRoot = lazy(() => import("../display/DisplayRoot"));

function detectThisWindow(): Detection {
  return detectWindow({
    path: window.location.pathname,
    address: window.location.href,
    hasBridge: hasNativeBridge(),
    readLabel: currentWindowLabel,
  });
}

/**
 * True once the stored settings have been read (or could not be), so the panel opens in the
 * user's language and with their choices rather than changing under their first click.
 */
function useStoredStateRead(): boolean {
  const [read, setRead] = useState(false);
  useEffect(() => {
    let live = true;
    const done = () => {
      if (live) setRead(true);
    };
    startInterfaceState().then(done, done);
    return () => {
      live = false;
    };
  }, []);
  return read;
}

export interface AppProps {
  /** Window detection; replaced in tests. */
  detect?: () => Detection;
}

export function App({ detect = detectThisWindow }: AppProps) {
  const [detection, setDetection] = useState<Detection | null>(null);
  const storedStateRead = useStoredStateRead();

  useEffect(() => {
    const result = detect();
    if (result.labelError !== undefined) logger.error("Failed to detect window label", result.labelError);
    setDetection(result);
  }, [detect]);

  if (detection === null) return <LoadingScreen diagnostic={null} />;

  if (detection.kind === "display") {
    return (
      <Suspense fallback={null}>
        <DisplayRoot storedStateRead={storedStateRead} />
      </Suspense>
    );
  }

  if (!storedStateRead) return <LoadingScreen diagnostic={null} />;

  return (
    <PanelErrorBoundary>
      <ControlPanel />
    </PanelErrorBoundary>
  );
}
