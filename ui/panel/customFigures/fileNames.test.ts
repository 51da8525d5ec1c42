import { describe, expect, it } from "vitest";
import { packageFileName, proposedFigureName, withPackageExtension } from "./fileNames";

describe("proposedFigureName", () => {
  it.each([
    ["/home/me/models/Dragon.GLB", "Dragon"],
    ["C:\\Users\\me\\Fox.glb", "Fox"],
    ["/mixed\\separators/Owl.glb", "Owl"],
    ["/home/me/notes.glb.txt", "notes.glb.txt"],
    ["/home/me/Avatar.vrm", "Avatar"],
    ["C:\\Users\\me\\Lumi.VRM", "Lumi"],
    ["/home/me/wave.vrma", "wave.vrma"],
    ["/home/me/🐉 Dragon.glb", "🐉 Dragon"],
    [`/home/me/${"x".repeat(100)}.glb`, "x".repeat(80)],
    // Characters beyond the basic plane count as one each, as the core counts them.
    [`/home/me/${"🐉".repeat(90)}.glb`, "🐉".repeat(80)],
  ])("%s -> %s", (path, name) => {
    expect(proposedFigureName(path)).toBe(name);
  });
});

describe("package file names", () => {
  it.each([
    ["a/b:c", "a-b-c.tessofigure"],
    ['<x>"y|z?*\\', "-x--y-z---.tessofigure"],
    ["tab\there\u0001\u001f", "tab-here--.tessofigure"],
    ["龙 Dragon", "龙 Dragon.tessofigure"],
  ])("the figure %j proposes %j", (figureName, fileName) => {
    expect(packageFileName(figureName)).toBe(fileName);
  });

  it.each([
    ["C:\\x\\pack", "C:\\x\\pack.tessofigure"],
    ["/home/me/pack.TESSOFIGURE", "/home/me/pack.TESSOFIGURE"],
    ["/home/me/pack.tessofigure.zip", "/home/me/pack.tessofigure.zip.tessofigure"],
  ])("the destination %j is written as %j", (chosen, destination) => {
    expect(withPackageExtension(chosen)).toBe(destination);
  });
});
