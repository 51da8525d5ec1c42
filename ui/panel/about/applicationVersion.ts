// The application's version as the about page shows it and compares it with a release's.

import { appVersion } from "../../platform";
import { logger } from "../../shared/logger";

/** Shown when the framework cannot say: the version this interface was written for. */
export const FALLBACK_VERSION = "0.1.5";

export function applicationVersion(): Promise<string> {
  return appVersion().then(
    (version) => (typeof version === "string" && version !== "" ? version : FALLBACK_VERSION),
    (error: unknown) => {
      logger.warn("Failed to read the application version", error);
      return FALLBACK_VERSION;
    },
  );
}
