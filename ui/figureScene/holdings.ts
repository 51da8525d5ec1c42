// Who still shows what: the components in the scene that show something under a key. When the
// last of them leaves, the key is released a turn later unless one came back meanwhile, so a
// component that leaves and enters again at once (a remount) keeps what it showed.

import { useEffect } from "react";

export interface Holdings {
  /** Counts the calling component as showing `key` while it is in the scene. */
  useHeld(key: string): void;
  isHeld(key: string): boolean;
}

export function createHoldings(onReleased: (key: string) => void): Holdings {
  const holders = new Map<string, number>();
  const pendingReleases = new Map<string, ReturnType<typeof setTimeout>>();

  function hold(key: string): void {
    clearTimeout(pendingReleases.get(key));
    pendingReleases.delete(key);
    holders.set(key, (holders.get(key) ?? 0) + 1);
  }

  function letGo(key: string): void {
    const remaining = (holders.get(key) ?? 1) - 1;
    if (remaining > 0) {
      holders.set(key, remaining);
      return;
    }
    holders.delete(key);
    pendingReleases.set(
      key,
      setTimeout(() => {
        pendingReleases.delete(key);
        if (!holders.has(key)) onReleased(key);
      }, 0),
    );
  }

  return {
    useHeld(key) {
      useEffect(() => {
        hold(key);
        return () => letGo(key);
      }, [key]);
    },
    isHeld: (key) => holders.has(key),
  };
}
