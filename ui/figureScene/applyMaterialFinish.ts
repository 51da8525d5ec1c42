// Builds the material a figure mesh is drawn with from the material its file gives it. The
// source material stays untouched: it belongs to the loader cache and may be shown again.

import { Color, DoubleSide, MeshLambertMaterial, type Material, type Texture } from "three";
import type { DisplayConfig } from "../catalogue";
import { materialFinishParameters, readFinishNumbers } from "./logic";

/** The members a material may carry that the diffuse finish keeps. */
interface SourceMembers {
  color?: Color;
  map?: Texture | null;
  alphaMap?: Texture | null;
}

/** The material's colour, or null when it has none. */
export function colorOf(material: Material): Color | null {
  const color = (material as SourceMembers).color;
  return color instanceof Color ? color : null;
}

/** A diffuse-only material that keeps the source's maps, alpha and depth behaviour. */
export function diffuseCopy(source: Material, color: Color): MeshLambertMaterial {
  const members = source as SourceMembers;
  return new MeshLambertMaterial({
    name: source.name,
    color,
    map: members.map ?? null,
    alphaMap: members.alphaMap ?? null,
    opacity: source.opacity,
    vertexColors: source.vertexColors,
    alphaTest: source.alphaTest,
    depthTest: source.depthTest,
    depthWrite: source.depthWrite,
    side: DoubleSide,
    transparent: source.transparent || source.opacity < 1,
  });
}

export function applyMaterialFinish(material: Material, config: DisplayConfig): Material {
  const parameters = materialFinishParameters({ color: colorOf(material), numbers: readFinishNumbers(material) }, config);
  if (parameters.material === "lambert") {
    const finished = diffuseCopy(material, parameters.color ?? new Color("#f2eee8"));
    finished.needsUpdate = true;
    return finished;
  }
  const copy = material.clone();
  copy.side = DoubleSide;
  Object.assign(copy, parameters.numbers);
  const copyColor = colorOf(copy);
  if (copyColor !== null && parameters.color !== null) copyColor.copy(parameters.color);
  copy.needsUpdate = true;
  return copy;
}
