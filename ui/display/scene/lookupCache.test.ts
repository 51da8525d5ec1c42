import { describe, expect, it, vi } from "vitest";
import { createLookupCache } from "./lookupCache";

describe("createLookupCache", () => {
  it("gives every request for a key the same lookup and starts a new one for another key", () => {
    const lookups = createLookupCache<string>();
    const start = vi.fn((value: string) => Promise.resolve(value));
    const first = lookups("a", () => start("a"));
    expect(lookups("a", () => start("again"))).toBe(first);
    expect(lookups("b", () => start("b"))).not.toBe(first);
    expect(start).toHaveBeenCalledTimes(2);
  });

  it("forgets the oldest keys beyond 64", () => {
    const lookups = createLookupCache<number>();
    const first = lookups("key-0", () => Promise.resolve(0));
    const kept: Promise<number>[] = [];
    for (let i = 1; i <= 64; i += 1) kept.push(lookups(`key-${i}`, () => Promise.resolve(i)));
    expect(lookups("key-1", () => Promise.resolve(-1))).toBe(kept[0]);
    expect(lookups("key-0", () => Promise.resolve(-1))).not.toBe(first);
  });
});
