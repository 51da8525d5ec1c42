// A setting the shell acts on itself (the show/hide shortcut, hiding for fullscreen windows): told once the
// stored settings have been read, not the first-start default before them, which could briefly take keys
// or hide the display case against the user's choice; then at each change, one call after another so
// that the shell ends with the latest. A refused call is logged and does not hold up the ones after it.

import { useEffect, useState } from "react";
import { logger } from "../../shared/logger";
import { serialTasks } from "./serialTasks";

/** `tell` must keep its identity (a module-level function): a new one would tell the shell again. */
export function useSettingForShell<T extends string | boolean>(
  value: T,
  settingsRead: boolean,
  tell: (value: T) => Promise<unknown>,
  failure: string,
): void {
  const [queue] = useState(serialTasks);
  useEffect(() => {
    if (!settingsRead) return;
    queue(async () => {
      try {
        await tell(value);
      } catch (error) {
        logger.warn(failure, error);
      }
    });
  }, [queue, settingsRead, value, tell, failure]);
}
