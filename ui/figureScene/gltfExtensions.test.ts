// @vitest-environment jsdom
import { Mesh, MeshPhysicalMaterial, Scene, SphereGeometry } from "three";
import { GLTFExporter } from "three/addons/exporters/GLTFExporter.js";
import { describe, expect, it } from "vitest";
import { extensionsUsedBy } from "./gltfExtensions";

// A scene whose clear-coated material the exporter writes with an extension.
function coatedScene(): Scene {
  const scene = new Scene();
  scene.add(new Mesh(new SphereGeometry(), new MeshPhysicalMaterial({ clearcoat: 1 })));
  return scene;
}

describe("extensionsUsedBy", () => {
  it("reads the extensions of a binary file and of a JSON file, as three's exporter writes them", async () => {
    const exporter = new GLTFExporter();
    const binary = await exporter.parseAsync(coatedScene(), { binary: true });
    const json = await exporter.parseAsync(coatedScene(), { binary: false });
    expect(extensionsUsedBy(binary as ArrayBuffer)).toEqual(["KHR_materials_clearcoat"]);
    expect(extensionsUsedBy(JSON.stringify(json))).toEqual(["KHR_materials_clearcoat"]);
  });

  it("finds none in what is not a readable glTF file, so the loader's parse says what is wrong", async () => {
    const binary = (await new GLTFExporter().parseAsync(coatedScene(), { binary: true })) as ArrayBuffer;
    const cases: (ArrayBuffer | string)[] = [binary.slice(0, 40), new TextEncoder().encode("not a model").buffer, "{\"extensionsUsed\": 3}", ""];
    for (const data of cases) expect(extensionsUsedBy(data)).toEqual([]);
  });
});
