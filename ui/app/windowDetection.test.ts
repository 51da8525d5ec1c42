import { describe, expect, it } from "vitest";
import { detectWindow } from "./windowDetection";

const labelOf = (label: string) => () => label;
const failingLabel = () => {
  throw new Error("no window");
};

describe("detectWindow", () => {
  const cases: {
    name: string;
    path: string;
    hasBridge: boolean;
    readLabel: () => string;
    kind: "panel" | "display";
    label?: string;
  }[] = [
    { name: "/main selects the panel even from the pet window", path: "/main", hasBridge: true, readLabel: labelOf("pet"), kind: "panel" },
    { name: "/pet selects the display even from the main window", path: "/pet", hasBridge: true, readLabel: labelOf("main"), kind: "display" },
    { name: "path is compared in lower case", path: "/MAIN", hasBridge: false, readLabel: failingLabel, kind: "panel" },
    { name: "nested path ending in /main", path: "/app/main", hasBridge: false, readLabel: failingLabel, kind: "panel" },
    { name: "path only containing main", path: "/main/x", hasBridge: true, readLabel: labelOf("pet"), kind: "display", label: "pet" },
    { name: "no bridge falls back to the display", path: "/", hasBridge: false, readLabel: labelOf("main"), kind: "display" },
    { name: "label main", path: "/", hasBridge: true, readLabel: labelOf("main"), kind: "panel", label: "main" },
    { name: "label starting with main", path: "/index.html", hasBridge: true, readLabel: labelOf("main-2"), kind: "panel", label: "main-2" },
    { name: "label Main is not main", path: "/", hasBridge: true, readLabel: labelOf("Main"), kind: "display", label: "Main" },
    { name: "label pet", path: "/", hasBridge: true, readLabel: labelOf("pet"), kind: "display", label: "pet" },
  ];

  it.each(cases)("$name", ({ path, hasBridge, readLabel, kind, label }) => {
    const address = `http://127.0.0.1:5173${path}`;
    const result = detectWindow({ path, address, hasBridge, readLabel });
    expect(result.kind).toBe(kind);
    expect(result.labelError).toBeUndefined();
    expect(result.diagnostic).not.toContain("\n");
    expect(result.diagnostic).toContain(`path=${path}`);
    expect(result.diagnostic).toContain(`address=${address}`);
    if (label !== undefined) expect(result.diagnostic).toContain(`label=${label}`);
  });

  it("chooses the display and hands back the error when the label cannot be read", () => {
    const result = detectWindow({ path: "/", address: "lumora://localhost/", hasBridge: true, readLabel: failingLabel });
    expect(result.kind).toBe("display");
    expect(result.labelError).toEqual(new Error("no window"));
    expect(result.diagnostic).toContain("label=(unreadable)");
  });
});
