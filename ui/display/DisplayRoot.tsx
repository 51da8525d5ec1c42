// The display case window's root, loaded as its own chunk so the control panel never pays
// for the 3D scene. The window itself is transparent, so nothing here may paint a background.
// It follows this window's settings store, which the settings poll keeps in step with the panel.

import { useEffect } from "react";
import { useShallow } from "zustand/react/shallow";
import { useSettingsStore } from "../state";
import { DisplayContextMenu } from "./interaction/DisplayContextMenu";
import { useShowShortcut } from "./lifecycle/useShowShortcut";
import { useStageOffsetMigration } from "./lifecycle/useStageOffsetMigration";
import { useUnloadCleanup } from "./lifecycle/useUnloadCleanup";
import { DisplayScene } from "./scene/DisplayScene";
import { SceneErrorBoundary } from "./scene/SceneErrorBoundary";
import { useFigurePreload } from "./scene/useFigurePreload";
import { useFullscreenHiding } from "./window/useFullscreenHiding";
import { useWindowDragAndClick } from "./window/useWindowDragAndClick";
import { useWindowHandle } from "./window/useWindowHandle";
import { useWindowInputRegion } from "./window/useWindowInputRegion";
import { useWindowPlacement } from "./window/useWindowPlacement";
import { effectiveDisplayMode } from "../figureScene/logic";

const PAGE_ELEMENTS = ["html", "body", "#root"] as const;

function usePlainTransparentPage(): void {
  useEffect(() => {
    for (const selector of PAGE_ELEMENTS) {
      const element = document.querySelector<HTMLElement>(selector);
      if (element === null) continue;
      element.style.margin = "0";
      element.style.overflow = "hidden";
      element.style.background = "transparent";
    }
  }, []);
}

export interface DisplayRootProps {
  /** Whether the stored settings have been read (or could not be). */
  storedStateRead: boolean;
}

export default function DisplayRoot({ storedStateRead }: DisplayRootProps) {
  usePlainTransparentPage();
  const { mode, language, resetKey, retryModelLoad } = useSettingsStore(
    useShallow((state) => ({
      mode: effectiveDisplayMode(state.displayMode, state.showcasePetIds),
      language: state.language,
      resetKey: `${state.currentPet.id}:${state.currentPet.modelPath}:${state.modelLoadNonce}`,
      retryModelLoad: state.retryModelLoad,
    })),
  );
  const displayWindow = useWindowHandle();
  const placement = useWindowPlacement(displayWindow, mode, storedStateRead);
  useWindowDragAndClick(displayWindow, mode, placement);
  useWindowInputRegion(displayWindow);
  useFullscreenHiding(storedStateRead);
  useStageOffsetMigration(mode);
  useUnloadCleanup();
  useShowShortcut(storedStateRead);
  useFigurePreload();

  return (
    <div
      data-testid="display-root"
      style={{ position: "fixed", inset: 0, background: "transparent", overflow: "hidden", userSelect: "none" }}
    >
      <div id="pet-scene-container" style={{ position: "absolute", inset: 0, background: "transparent" }}>
        <SceneErrorBoundary resetKey={resetKey} language={language} onRetry={retryModelLoad}>
          <DisplayScene mode={mode} />
        </SceneErrorBoundary>
      </div>
      <DisplayContextMenu language={language} displayWindow={displayWindow} />
    </div>
  );
}
