import { describe, expect, it } from "vitest";
import { easeHeadTurn, HEAD_AHEAD, HEAD_TURN_LIMIT, headArrived, headTurnToward } from "./headTurn";

describe("headTurnToward", () => {
  it.each([
    // target (avatar frame: +X its left, +Y up, +Z ahead), expected yaw sign, pitch sign
    [[0, 0, 5], 0, 0],
    [[1, 0, 5], 1, 0],
    [[-1, -1, 5], -1, 1],
    [[0, 2, 5], 0, -1],
  ] as const)("turns toward %j", ([x, y, z], yawSign, pitchSign) => {
    const turn = headTurnToward(x, y, z);
    expect(Math.sign(Math.round(turn.yaw * 1e6)) + 0).toBe(yawSign);
    expect(Math.sign(Math.round(turn.pitch * 1e6)) + 0).toBe(pitchSign);
  });

  it("turns no further than the limit, for a target far aside or behind", () => {
    for (const [x, y, z] of [[50, 0, 1], [-50, 40, 1], [3, 0, -2]] as const) {
      const { yaw, pitch } = headTurnToward(x, y, z);
      expect(Math.abs(yaw)).toBeLessThanOrEqual(HEAD_TURN_LIMIT);
      expect(Math.abs(pitch)).toBeLessThanOrEqual(HEAD_TURN_LIMIT);
    }
    expect(HEAD_TURN_LIMIT).toBeGreaterThanOrEqual((10 * Math.PI) / 180);
    expect(HEAD_TURN_LIMIT).toBeLessThanOrEqual((15 * Math.PI) / 180);
  });
});

describe("easeHeadTurn", () => {
  it("eases toward the goal without overshooting and arrives within a second or two", () => {
    const goal = { yaw: HEAD_TURN_LIMIT, pitch: -0.05 };
    let head = HEAD_AHEAD;
    let frames = 0;
    while (!headArrived(head, goal)) {
      const next = easeHeadTurn(head, goal, 1 / 30);
      expect(next.yaw).toBeGreaterThan(head.yaw);
      expect(next.yaw).toBeLessThanOrEqual(goal.yaw);
      head = next;
      frames += 1;
    }
    expect(frames).toBeGreaterThan(3);
    expect(frames).toBeLessThan(60);
  });

  it("moves the same way in one long step as in many short ones", () => {
    const goal = { yaw: -0.1, pitch: 0.1 };
    let stepped = HEAD_AHEAD;
    for (let i = 0; i < 10; i += 1) stepped = easeHeadTurn(stepped, goal, 0.03);
    const once = easeHeadTurn(HEAD_AHEAD, goal, 0.3);
    expect(once.yaw).toBeCloseTo(stepped.yaw, 9);
    expect(once.pitch).toBeCloseTo(stepped.pitch, 9);
  });
});
