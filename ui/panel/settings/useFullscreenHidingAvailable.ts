// Whether the desktop lets the display case stand aside for fullscreen windows, as the core answers:
// null until it has (and when it could not), so the switch stays usable rather than wrongly refused.

import { useEffect, useState } from "react";
import { invoke } from "../../platform";
import { isJsonObject } from "../../shared/jsonValue";
import { logger } from "../../shared/logger";

export function useFullscreenHidingAvailable(): boolean | null {
  const [available, setAvailable] = useState<boolean | null>(null);
  useEffect(() => {
    let shown = true;
    invoke<unknown>("get_fullscreen_hiding")
      .then((reply) => {
        if (shown && isJsonObject(reply) && typeof reply.available === "boolean") setAvailable(reply.available);
      })
      .catch((error: unknown) => logger.warn("Could not ask whether fullscreen hiding is available", error));
    return () => {
      shown = false;
    };
  }, []);
  return available;
}
