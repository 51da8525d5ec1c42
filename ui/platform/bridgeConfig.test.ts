import { describe, expect, it } from "vitest";
import { parseBridgeConfig, pickBridge, type BrowserBridgeConfig } from "./bridgeConfig";

const good: BrowserBridgeConfig = { kind: "browser", token: "t0k", label: "main", assetOrigin: "http://asset.localhost:41234" };

describe("parseBridgeConfig", () => {
  it("accepts the browser shell's configuration", () => {
    expect(parseBridgeConfig(JSON.stringify(good))).toEqual({ ok: true, config: good });
  });

  it("drops trailing slashes of the asset origin so asset URLs get exactly one", () => {
    const parsed = parseBridgeConfig(JSON.stringify({ ...good, assetOrigin: "http://asset.localhost:41234//" }));
    expect(parsed).toEqual({ ok: true, config: good });
  });

  const refused: { name: string; text: string; problem: string }[] = [
    { name: "not JSON", text: "{kind:", problem: "Bridge configuration is not JSON" },
    { name: "an array", text: "[]", problem: "Bridge configuration is not an object" },
    { name: "null", text: "null", problem: "Bridge configuration is not an object" },
    { name: "unknown kind", text: JSON.stringify({ ...good, kind: "tauri" }), problem: 'Unknown bridge kind: "tauri"' },
    { name: "missing token", text: JSON.stringify({ ...good, token: undefined }), problem: 'Bridge configuration lacks "token"' },
    { name: "empty label", text: JSON.stringify({ ...good, label: "" }), problem: 'Bridge configuration lacks "label"' },
    { name: "numeric origin", text: JSON.stringify({ ...good, assetOrigin: 5 }), problem: 'Bridge configuration lacks "assetOrigin"' },
    {
      name: "origin without http(s)",
      text: JSON.stringify({ ...good, assetOrigin: "asset://localhost" }),
      problem: "Bridge asset origin is not an http(s) address: asset://localhost",
    },
  ];
  it.each(refused)("refuses $name", ({ text, problem }) => {
    const parsed = parseBridgeConfig(text);
    expect(parsed.ok).toBe(false);
    if (!parsed.ok) expect(parsed.problem.startsWith(problem)).toBe(true);
  });
});

describe("pickBridge", () => {
  const cases: { name: string; desktopHandler: boolean; configText: string | null; kind: string; problem?: boolean }[] = [
    { name: "desktop handler alone", desktopHandler: true, configText: null, kind: "desktop" },
    { name: "desktop handler wins over a config element", desktopHandler: true, configText: JSON.stringify(good), kind: "desktop" },
    { name: "config element alone", desktopHandler: false, configText: JSON.stringify(good), kind: "browser" },
    { name: "plain page", desktopHandler: false, configText: null, kind: "none" },
    { name: "broken config element", desktopHandler: false, configText: "{}", kind: "none", problem: true },
  ];
  it.each(cases)("$name gives $kind", ({ desktopHandler, configText, kind, problem }) => {
    const choice = pickBridge({ desktopHandler, configText });
    expect(choice.kind).toBe(kind);
    if (choice.kind === "browser") expect(choice.config).toEqual(good);
    if (choice.kind === "none") expect(choice.problem !== undefined).toBe(problem === true);
  });
});
