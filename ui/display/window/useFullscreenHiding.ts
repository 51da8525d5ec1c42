// "Hide while a fullscreen window is in front": the shell hides and brings back the display case itself (it
// hears the desktop, this document does not), so the document only tells it the setting, when it starts and
// at each change, one call after another so that it hears them in order. Where the desktop cannot tell (the
// shell answers `{available: false}`) nothing hides; the settings screen asks the shell and says so.

import { useEffect, useState } from "react";
import { invoke } from "../../platform";
import { logger } from "../../shared/logger";
import { useSettingsStore } from "../../state";
import { serialTasks } from "./serialTasks";

export function useFullscreenHiding(): void {
  const on = useSettingsStore((state) => state.hideForFullscreen);
  const [queue] = useState(serialTasks);
  useEffect(() => {
    queue(async () => {
      try {
        await invoke("hide_for_fullscreen", { on });
      } catch (error) {
        logger.warn("The shell did not take the fullscreen hiding setting", error);
      }
    });
  }, [queue, on]);
}
