import { describe, expect, it } from "vitest";
import { vrmInstanceUrl } from "./vrmInstance";

describe("vrmInstanceUrl", () => {
  const url = "http://asset.localhost/%2Fdata%2Fcustom%2Fa%2Fmodel.glb?token=t";

  it("shows the file's own avatar in the first place and one per further place, all of the same file", () => {
    const addresses = [0, 1, 2, 5].map((place) => vrmInstanceUrl(url, place));
    expect(addresses[0]).toBe(url);
    expect(new Set(addresses).size).toBe(4);
    for (const address of addresses) expect(new URL(address).href.replace(/#.*$/, "")).toBe(new URL(url).href);
  });
});
