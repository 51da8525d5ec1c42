// Path lookups the scene waits for (through React's `use`): one promise per key, kept while a
// component shows its answer so that every render for the key sees the same promise. A render
// for a newer key never sees an older key's result, which is how a lookup that finishes late is
// dropped. Once no component shows a key any more, the key is forgotten: the next time its
// figure or base is drawn the core is asked again (a base downloaded meanwhile then appears).

import { createHoldings } from "./holdings";

/** Lookups started but never shown (their stage was left while they ran) beyond this are dropped. */
const KEPT_UNHELD_LOOKUPS = 64;

export interface LookupCache<T> {
  /** The lookup for `key`, started by `start` when there is none. */
  lookup(key: string, start: () => Promise<T>): Promise<T>;
  /** Holds `key`'s lookup while the calling component is in the scene. */
  useHeld(key: string): void;
}

export function createLookupCache<T>(): LookupCache<T> {
  const lookups = new Map<string, Promise<T>>();
  const holdings = createHoldings((key) => lookups.delete(key));

  function dropOldestUnheld(): void {
    let unheld = 0;
    for (const key of lookups.keys()) if (!holdings.isHeld(key)) unheld += 1;
    for (const key of lookups.keys()) {
      if (unheld <= KEPT_UNHELD_LOOKUPS) return;
      if (holdings.isHeld(key)) continue;
      lookups.delete(key);
      unheld -= 1;
    }
  }

  return {
    lookup(key, start) {
      let promise = lookups.get(key);
      if (promise === undefined) {
        promise = start();
        lookups.set(key, promise);
        dropOldestUnheld();
      }
      return promise;
    },
    useHeld: holdings.useHeld,
  };
}
