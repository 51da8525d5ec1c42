// A small least-recently-used map from an id to a model address. The display keeps the
// addresses of model bases here so that switching back and forth between a few bases does
// not ask the core for their paths each time.

export const MODEL_URL_CACHE_CAPACITY = 8;

/** Revoking an address that is not an object URL does nothing, so every evicted entry is revoked. */
function revokeObjectUrl(url: string): void {
  URL.revokeObjectURL(url);
}

export class ModelUrlCache {
  /** Map iteration order is insertion order: the first key is the least recently used. */
  private readonly entries = new Map<string, string>();

  constructor(
    private readonly capacity = MODEL_URL_CACHE_CAPACITY,
    private readonly revoke: (url: string) => void = revokeObjectUrl,
  ) {}

  get size(): number {
    return this.entries.size;
  }

  /** A hit becomes the most recently used entry. */
  get(id: string): string | undefined {
    const url = this.entries.get(id);
    if (url === undefined) return undefined;
    this.entries.delete(id);
    this.entries.set(id, url);
    return url;
  }

  /** A new id evicts the least recently used entry when the cache is full; a known id is only refreshed. */
  set(id: string, url: string): void {
    if (this.entries.has(id)) {
      this.entries.delete(id);
    } else if (this.entries.size >= this.capacity) {
      const oldest = this.entries.entries().next().value;
      if (oldest !== undefined) {
        this.entries.delete(oldest[0]);
        this.revoke(oldest[1]);
      }
    }
    this.entries.set(id, url);
  }

  clear(): void {
    for (const url of this.entries.values()) this.revoke(url);
    this.entries.clear();
  }
}

/** The document's one cache of model base addresses; cleared when the page unloads. */
export const modelBaseUrlCache = new ModelUrlCache();
