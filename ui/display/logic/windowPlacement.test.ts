import { describe, expect, it } from "vitest";
import { defaultPosition, displayWindowSize, keptInside, recentred, workAreaOf } from "./windowPlacement";
import type { MonitorArea } from "./windowPlacement";

describe("displayWindowSize", () => {
  it.each([
    ["single", 0.5, 120, 150],
    ["single", 1.1, 264, 330],
    ["single", 1.2, 288, 360],
    ["single", 2, 480, 600],
    ["showcase", 0.5, 150, 158],
    ["showcase", 1.1, 330, 347],
    ["showcase", 1.2, 360, 378],
    ["showcase", 2, 600, 630],
  ] as const)("%s at %s is %s x %s", (mode, factor, width, height) => {
    expect(displayWindowSize(mode, factor)).toEqual({ width, height });
  });

  it("keeps the centre when 264 x 330 grows to 288 x 360", () => {
    expect(recentred({ x: 1000, y: 500 }, { width: 264, height: 330 }, { width: 288, height: 360 })).toEqual({ x: 988, y: 485 });
  });
});

const monitor = (x: number, y: number, width: number, height: number, workArea?: [number, number, number, number]): MonitorArea => ({
  position: { x, y },
  size: { width, height },
  workArea: workArea && { position: { x: workArea[0], y: workArea[1] }, size: { width: workArea[2], height: workArea[3] } },
});

describe("workAreaOf", () => {
  it.each([
    { name: "the monitor's work area", given: monitor(1920, 0, 1280, 1024, [1920, 28, 1280, 996]), area: { x: 1920, y: 28, width: 1280, height: 996 } },
    { name: "the whole monitor without a work area", given: monitor(0, 0, 800, 600), area: { x: 0, y: 0, width: 800, height: 600 } },
  ])("$name", ({ given, area }) => {
    expect(workAreaOf(given)).toEqual(area);
  });
});

describe("keptInside", () => {
  const area = { x: 0, y: 0, width: 1920, height: 1040 };
  const outer = { width: 264, height: 330 };
  it.each([
    { name: "a window inside stays", at: { x: 600, y: 400 }, kept: { x: 600, y: 400 } },
    { name: "off-screen to the right comes back", at: { x: 2500, y: 400 }, kept: { x: 1632, y: 400 } },
    { name: "above and left comes down and right", at: { x: -300, y: -50 }, kept: { x: 24, y: 24 } },
    { name: "a second monitor's position is pulled onto this one", at: { x: 3000, y: 1500 }, kept: { x: 1632, y: 686 } },
  ])("$name", ({ at, kept }) => {
    expect(keptInside(at, outer, area)).toEqual(kept);
  });

  it("keeps the left and top margins when the window is larger than the area", () => {
    expect(keptInside({ x: 50, y: 50 }, { width: 900, height: 900 }, { x: 0, y: 0, width: 800, height: 600 }, 32)).toEqual({ x: 32, y: 32 });
  });
});

describe("defaultPosition", () => {
  const area = { x: 0, y: 0, width: 1920, height: 1040 };
  it("single: 36 pixels from the right and 48 from the bottom", () => {
    expect(defaultPosition("single", { width: 264, height: 330 }, area)).toEqual({ x: 1620, y: 662 });
  });
  it("showcase: 112 from the right and 84 from the bottom", () => {
    expect(defaultPosition("showcase", { width: 360, height: 378 }, area)).toEqual({ x: 1448, y: 578 });
  });
  it("a small area keeps the top-left margins", () => {
    expect(defaultPosition("showcase", { width: 360, height: 378 }, { x: 100, y: 50, width: 400, height: 400 })).toEqual({ x: 212, y: 162 });
  });
});
