// The official asset host's base address, as the core answers it (with the port of a local
// host in development). Asked once per document; a failed answer is asked again next time.

import { invoke } from "../../platform";
import { logger } from "../../shared/logger";

let answer: Promise<string> | undefined;

/** The base address, or "" when the core cannot say (a download then reports no asset host). */
export function assetBaseAddress(): Promise<string> {
  answer ??= invoke<unknown>("get_asset_base_url").then(
    (base) => (typeof base === "string" ? base : ""),
    (error: unknown) => {
      logger.warn("Failed to read the asset host address", error);
      answer = undefined;
      return "";
    },
  );
  return answer;
}
