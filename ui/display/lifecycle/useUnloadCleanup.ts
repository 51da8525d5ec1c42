// When the display document goes away, the model base addresses it kept are let go (object
// addresses among them would otherwise outlive the document's use of them).

import { useEffect } from "react";
import { modelBaseUrlCache } from "../../figureScene/logic";

export function useUnloadCleanup(): void {
  useEffect(() => {
    const clear = () => modelBaseUrlCache.clear();
    window.addEventListener("pagehide", clear);
    return () => window.removeEventListener("pagehide", clear);
  }, []);
}
