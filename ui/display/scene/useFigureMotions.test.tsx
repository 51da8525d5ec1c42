// @vitest-environment jsdom
/// <reference types="node" />
// The motions a VRM figure's roles name, read through the core's path lookup (replaced at the platform
// seam, answering the waving animation's bytes as its address) with the real loader and retargeting.
import type { VRM } from "@pixiv/three-vrm";
import { act, cleanup, render, waitFor } from "@testing-library/react";
import { StrictMode } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

const { invoke } = vi.hoisted(() => ({ invoke: vi.fn<(command: string, args: Record<string, unknown>) => Promise<unknown>>() }));
vi.mock("../../platform", () => ({ invoke, convertFileSrc: (path: string) => path }));

import { useFigureMotions, type FigureMotions } from "./useFigureMotions";
import { parsedVrm, vrmFixtureBytes } from "./vrmTestFixtures";

const WAVE_ID = "6f1c2a4e-8d3b-4c5a-9e7f-0a1b2c3d4e5f";
let vrm: VRM;
let waveAddress: string;
let plainGlbAddress: string;

const addressOf = (kind: string) => `data:application/octet-stream;base64,${Buffer.from(vrmFixtureBytes(kind)).toString("base64")}`;

beforeAll(async () => {
  vrm = await parsedVrm("vrm1");
  waveAddress = addressOf("vrma-wave");
  plainGlbAddress = addressOf("glb-not-vrma");
});

afterEach(() => {
  cleanup();
  invoke.mockReset();
});

let seen: FigureMotions | null = null;

function Probe({ figureId, react, avatar, nonce }: { figureId: string; react: string; avatar: VRM | null; nonce: number }) {
  seen = useFigureMotions({ id: figureId, sourceKind: "custom", animations: { idle: "Idle", react } }, avatar, nonce);
  return null;
}

const show = (figureId: string, avatar: VRM | null, nonce = 0) =>
  render(
    <StrictMode>
      <Probe figureId={figureId} react={`motion:${WAVE_ID}`} avatar={avatar} nonce={nonce} />
    </StrictMode>,
  );

describe("useFigureMotions", () => {
  it("asks the core once for the motion, loads it without suspending and gives it as a clip under the avatar's scene", async () => {
    let answer: (path: string) => void = () => {};
    invoke.mockImplementation(() => new Promise((resolve) => (answer = resolve)));
    show("user-a", vrm);
    expect(seen?.states.get(WAVE_ID)).toBe("loading");
    expect(seen?.source?.clips).toEqual([]);

    await act(async () => answer(waveAddress));
    await waitFor(() => expect(seen?.states.get(WAVE_ID)).toBe("ready"));
    expect(invoke).toHaveBeenCalledTimes(1);
    expect(invoke).toHaveBeenCalledWith("get_custom_motion_path", { id: "user-a", motionId: WAVE_ID });
    expect(seen?.source?.root).toBe(vrm.scene);
    const [clip] = seen?.source?.clips ?? [];
    expect(clip?.name).toBe(`motion:${WAVE_ID}`);
    const rightUpperArm = vrm.humanoid.getNormalizedBoneNode("rightUpperArm")?.name;
    expect(clip?.tracks.map((track) => track.name)).toContain(`${rightUpperArm}.quaternion`);
  });

  it.each([
    ["the figure no longer holds the motion", () => Promise.resolve(null)],
    ["the core refuses", () => Promise.reject(new Error("No such figure"))],
    ["the file is a plain glTF animation", () => Promise.resolve(plainGlbAddress)],
  ])("marks the motion failed when %s, with why", async (what, answer) => {
    invoke.mockImplementation(() => answer());
    show(`user-${what}`, vrm);
    await waitFor(() => expect(seen?.states.get(WAVE_ID)).toBe("failed"));
    expect(seen?.errors.get(WAVE_ID)).toBeTruthy();
    expect(seen?.source?.clips).toEqual([]);
  });

  it("asks again under a new load nonce, and not at all for a figure without an avatar", async () => {
    invoke.mockImplementation(() => Promise.resolve(waveAddress));
    const view = show("user-b", vrm);
    await waitFor(() => expect(seen?.states.get(WAVE_ID)).toBe("ready"));
    view.rerender(
      <StrictMode>
        <Probe figureId="user-b" react={`motion:${WAVE_ID}`} avatar={vrm} nonce={1} />
      </StrictMode>,
    );
    expect(seen?.states.get(WAVE_ID)).toBe("loading");
    await waitFor(() => expect(seen?.states.get(WAVE_ID)).toBe("ready"));
    expect(invoke).toHaveBeenCalledTimes(2);

    invoke.mockClear();
    show("user-c", null);
    await act(() => new Promise((resolve) => setTimeout(resolve, 10)));
    expect(seen?.states.size).toBe(0);
    expect(seen?.source).toBeNull();
    expect(invoke).not.toHaveBeenCalled();
  });
});
