// Whether this window can be seen, as React state.

import { useSyncExternalStore } from "react";
import { followWindowSight, windowInSight } from "../../platform";

export function useWindowInSight(): boolean {
  return useSyncExternalStore(followWindowSight, windowInSight);
}
