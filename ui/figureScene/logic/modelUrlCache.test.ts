import { describe, expect, it, vi } from "vitest";
import { ModelUrlCache } from "./modelUrlCache";

function filledCache(count: number) {
  const revoke = vi.fn<(url: string) => void>();
  const cache = new ModelUrlCache(8, revoke);
  for (let i = 1; i <= count; i += 1) cache.set(`b${i}`, `url${i}`);
  return { cache, revoke };
}

describe("ModelUrlCache", () => {
  it("holds eight entries; the ninth evicts and revokes the least recently set", () => {
    const { cache, revoke } = filledCache(8);
    expect(revoke).not.toHaveBeenCalled();
    cache.set("b9", "url9");
    expect(cache.size).toBe(8);
    expect(cache.get("b1")).toBeUndefined();
    expect(revoke).toHaveBeenCalledExactlyOnceWith("url1");
    expect(["b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9"].map((id) => cache.get(id))).toEqual(
      ["url2", "url3", "url4", "url5", "url6", "url7", "url8", "url9"],
    );
  });

  it("a hit protects an entry from the next eviction", () => {
    const { cache, revoke } = filledCache(8);
    expect(cache.get("b1")).toBe("url1");
    cache.set("b9", "url9");
    expect(cache.get("b1")).toBe("url1");
    expect(cache.get("b2")).toBeUndefined();
    expect(revoke).toHaveBeenCalledExactlyOnceWith("url2");
  });

  it("setting a known id refreshes it without evicting anything", () => {
    const { cache, revoke } = filledCache(8);
    cache.set("b1", "url1-new");
    expect(revoke).not.toHaveBeenCalled();
    expect(cache.size).toBe(8);
    cache.set("b9", "url9");
    expect(cache.get("b1")).toBe("url1-new");
    expect(revoke).toHaveBeenCalledExactlyOnceWith("url2");
  });

  it("clear revokes every entry and empties the cache", () => {
    const { cache, revoke } = filledCache(3);
    cache.clear();
    expect(revoke.mock.calls.map(([url]) => url)).toEqual(["url1", "url2", "url3"]);
    expect(cache.size).toBe(0);
    expect(cache.get("b1")).toBeUndefined();
  });
});
