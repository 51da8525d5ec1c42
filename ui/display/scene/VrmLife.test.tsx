// @vitest-environment jsdom
// The avatar's life outside a canvas: the scene's hooks stand in, the window's sight is told by hand.
import type { VRM } from "@pixiv/three-vrm";
import { act, cleanup, render } from "@testing-library/react";
import { PerspectiveCamera } from "three";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

const scene = vi.hoisted(() => ({ inSight: false, sightListeners: new Set<() => void>(), invalidate: () => {} }));
vi.mock("@react-three/fiber", async (importOriginal) => ({
  ...(await importOriginal<typeof import("@react-three/fiber")>()),
  useThree: (select: (state: object) => unknown) => select({ invalidate: scene.invalidate, camera: camera }),
  useFrame: () => {},
}));
vi.mock("../frames/useWindowInSight", async () => {
  const { useSyncExternalStore } = await import("react");
  const follow = (listener: () => void) => {
    scene.sightListeners.add(listener);
    return () => scene.sightListeners.delete(listener);
  };
  return { useWindowInSight: () => useSyncExternalStore(follow, () => scene.inSight) };
});
const pointer = vi.hoisted(() => ({ held: 0 }));
vi.mock("../interaction/pointerTarget", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../interaction/pointerTarget")>()),
  wantPointer: () => {
    pointer.held += 1;
    return () => {
      pointer.held -= 1;
    };
  },
}));

import { VrmLife } from "./VrmLife";
import { parsedVrm } from "./vrmTestFixtures";

const camera = new PerspectiveCamera();
let vrm: VRM;

beforeAll(async () => {
  vrm = await parsedVrm("vrm1");
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function setInSight(inSight: boolean): void {
  act(() => {
    scene.inSight = inSight;
    for (const listener of scene.sightListeners) listener();
  });
}

describe("VrmLife", () => {
  it("asks for the pointer and looks for changes only while the display case is in sight", () => {
    vi.useFakeTimers();
    scene.inSight = false;
    render(<VrmLife vrm={vrm} figureId="a" idlePlaying={false} />);
    expect(pointer.held).toBe(0);
    expect(vi.getTimerCount()).toBe(0);

    setInSight(true);
    expect(pointer.held).toBe(1);
    expect(vi.getTimerCount()).toBe(1);

    setInSight(false);
    expect(pointer.held).toBe(0);
    expect(vi.getTimerCount()).toBe(0);
  });
});
