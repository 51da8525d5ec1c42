import { describe, expect, it } from "vitest";
import { isLocalFilePath, withLoadNonce } from "./modelUrl";

describe("isLocalFilePath", () => {
  const cases: { name: string; path: string; local: boolean }[] = [
    { name: "Windows absolute path", path: "C:\\Users\\x\\AppData\\model.glb", local: true },
    { name: "relative path", path: "models/a.glb", local: true },
    { name: "empty", path: "", local: false },
    { name: "Linux model cache path", path: "/home/u/.local/share/com.tesso.desktop-display/models/x/model.glb", local: true },
    { name: "Linux program resource path", path: "/opt/lumora3d/models/tiny-orbit-moon-napper/model.glb", local: true },
    { name: "Linux custom figure path", path: "/home/u/.local/share/com.tesso.desktop-display/custom-models/user-1/model.glb", local: true },
    { name: "a folder that only shares the prefix", path: "/modelsx/a.glb", local: true },
    { name: "catalogue model path", path: "/models/tesso1/model.glb", local: false },
    { name: "document asset", path: "/assets/index.js", local: false },
    { name: "tutorial illustration", path: "/tutorials/one.png", local: false },
    { name: "theme pack", path: "/theme-packs/starter.json", local: false },
    { name: "http address", path: "http://example.com/a.glb", local: false },
    { name: "https address", path: "https://example.com/a.glb", local: false },
    { name: "blob address", path: "blob:http://localhost/1234", local: false },
    { name: "asset scheme", path: "asset://localhost/%2Fa.glb", local: false },
    { name: "asset host over http", path: "http://asset.localhost/%2Fa.glb", local: false },
    { name: "asset host over https", path: "https://asset.localhost/%2Fa.glb", local: false },
  ];
  it.each(cases)("$name → $local", ({ path, local }) => {
    expect(isLocalFilePath(path)).toBe(local);
  });
});

describe("withLoadNonce", () => {
  const cases: { name: string; url: string; nonce: number; expected: string }[] = [
    { name: "zero nonce leaves the address", url: "/models/a.glb", nonce: 0, expected: "/models/a.glb" },
    { name: "document address gets ?v", url: "/models/a.glb", nonce: 3, expected: "/models/a.glb?v=3" },
    { name: "existing query gets &v", url: "/models/a.glb?x=1", nonce: 3, expected: "/models/a.glb?x=1&v=3" },
    { name: "asset address is untouched", url: "http://asset.localhost/%2Fa.glb", nonce: 3, expected: "http://asset.localhost/%2Fa.glb" },
    { name: "blob address is untouched", url: "blob:http://localhost/1", nonce: 3, expected: "blob:http://localhost/1" },
    { name: "negative nonce counts as non-zero", url: "/a.glb", nonce: -2, expected: "/a.glb?v=-2" },
  ];
  it.each(cases)("$name", ({ url, nonce, expected }) => {
    expect(withLoadNonce(url, nonce)).toBe(expected);
  });
});
