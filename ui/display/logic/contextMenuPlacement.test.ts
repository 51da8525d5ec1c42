import { describe, expect, it } from "vitest";
import { contextMenuPosition } from "./contextMenuPlacement";

const WINDOW = { width: 264, height: 330 };

describe("contextMenuPosition", () => {
  it.each([
    { name: "opens at the pointer when it fits", pointer: { x: 30, y: 40 }, position: { x: 30, y: 40 } },
    { name: "20 px from the right edge: the menu's right edge at the window's", pointer: { x: 244, y: 40 }, position: { x: 104, y: 40 } },
    { name: "near the bottom: pulled up to the bottom edge", pointer: { x: 30, y: 300 }, position: { x: 30, y: 218 } },
    { name: "in the bottom-right corner: both", pointer: { x: 263, y: 329 }, position: { x: 104, y: 218 } },
    { name: "exactly fitting stays", pointer: { x: 104, y: 218 }, position: { x: 104, y: 218 } },
  ])("$name", ({ pointer, position }) => {
    expect(contextMenuPosition(pointer, WINDOW)).toEqual(position);
  });
});
