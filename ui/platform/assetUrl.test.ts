import { describe, expect, it } from "vitest";
import { buildAssetUrl, DESKTOP_ASSET_ORIGIN, isAssetUrl } from "./assetUrl";

describe("buildAssetUrl", () => {
  const origin = "http://asset.localhost:41234";
  const cases: { name: string; path: string; encoded: string }[] = [
    { name: "plain path", path: "/data/models/tesso1/model.glb", encoded: "%2Fdata%2Fmodels%2Ftesso1%2Fmodel.glb" },
    { name: "spaces", path: "/home/a b/My Figure.glb", encoded: "%2Fhome%2Fa%20b%2FMy%20Figure.glb" },
    { name: "non-ASCII", path: "/home/用户/手办.glb", encoded: "%2Fhome%2F%E7%94%A8%E6%88%B7%2F%E6%89%8B%E5%8A%9E.glb" },
    { name: "hash", path: "/m/#1.glb", encoded: "%2Fm%2F%231.glb" },
    { name: "question mark", path: "/m/a?b=1.glb", encoded: "%2Fm%2Fa%3Fb%3D1.glb" },
    { name: "percent sign", path: "/m/100%.glb", encoded: "%2Fm%2F100%25.glb" },
    { name: "Windows path", path: "C:\\Users\\x\\model.glb", encoded: "C%3A%5CUsers%5Cx%5Cmodel.glb" },
  ];

  it.each(cases)("encodes a path with $name as one component", ({ path, encoded }) => {
    const url = buildAssetUrl(origin, path, "t k/&");
    expect(url).toBe(`${origin}/${encoded}?token=t%20k%2F%26`);
    // Whatever the path holds, a URL parser sees one path segment, no fragment and only the token.
    const parsed = new URL(url);
    expect(parsed.hash).toBe("");
    expect([...parsed.searchParams.keys()]).toEqual(["token"]);
    expect(parsed.searchParams.get("token")).toBe("t k/&");
    expect(decodeURIComponent(parsed.pathname.slice(1))).toBe(path);
  });

  it("has no query without a token (desktop shell)", () => {
    expect(buildAssetUrl(DESKTOP_ASSET_ORIGIN, "/a b.glb")).toBe("asset://localhost/%2Fa%20b.glb");
  });
});

describe("isAssetUrl", () => {
  it.each([
    ["asset://localhost/%2Fa.glb", true],
    ["http://asset.localhost/%2Fa.glb", true],
    ["http://asset.localhost:41234/%2Fa.glb?token=x", true],
    ["https://asset.localhost/%2Fa.glb", true],
    ["http://localhost/a.glb", false],
    ["/models/a.glb", false],
  ])("%s → %s", (url, expected) => {
    expect(isAssetUrl(url)).toBe(expected);
  });
});
