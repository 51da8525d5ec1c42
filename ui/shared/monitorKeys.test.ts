import { describe, expect, it } from "vitest";
import { keyedMonitors, orderOfUnnamed } from "./monitorKeys";

describe("keyedMonitors", () => {
  it.each([
    { names: ["HDMI-1", "DP-2"], keys: ["HDMI-1", "DP-2"] },
    { names: ["", "DP-2", ""], keys: ["#1", "DP-2", "#3"] },
    { names: ["DELL U2415", "DELL U2415", "LG"], keys: ["DELL U2415", "DELL U2415 (2)", "LG"] },
  ])("keys $names as $keys", ({ names, keys }) => {
    expect(keyedMonitors(names.map((name) => ({ name }))).map(({ key }) => key)).toEqual(keys);
  });

  it("tells the order of an unnamed monitor from its key, and none for a named one", () => {
    expect(orderOfUnnamed("#3")).toBe(3);
    expect(orderOfUnnamed("HDMI-1")).toBeNull();
    expect(orderOfUnnamed("#1a")).toBeNull();
  });
});
