// Path lookups the scene waits for (through React's `use`): one promise per key, kept so that
// every render for the same key sees the same promise. A render for a newer key never sees an
// older key's result, which is how a lookup that finishes late is dropped.

const KEPT_LOOKUPS = 64;

export type LookupCache<T> = (key: string, start: () => Promise<T>) => Promise<T>;

export function createLookupCache<T>(): LookupCache<T> {
  const pending = new Map<string, Promise<T>>();
  return (key, start) => {
    let promise = pending.get(key);
    if (promise === undefined) {
      promise = start();
      pending.set(key, promise);
      // The oldest keys belong to figures and load nonces long gone.
      if (pending.size > KEPT_LOOKUPS) {
        const oldest = pending.keys().next().value;
        if (oldest !== undefined) pending.delete(oldest);
      }
    }
    return promise;
  };
}
