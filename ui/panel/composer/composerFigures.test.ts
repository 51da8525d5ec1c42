import { describe, expect, it } from "vitest";
import { composerFigures } from "./composerFigures";
import { catalogue, type CatalogueFigure, type CustomFigureRecord } from "../../catalogue";

const custom: CustomFigureRecord = {
  schemaVersion: 1,
  id: "user-1",
  name: "我的龙",
  description: "",
  sourceFileName: "dragon.glb",
  bytes: 10,
  sha256: "00",
  importedAt: "2026-01-01T00:00:00Z",
  updatedAt: "2026-01-01T00:00:00Z",
  displayConfig: {},
  thumbnailFile: "thumbnail.png",
};

describe("composerFigures", () => {
  it("lists the catalogue in its order, then the custom figures with the teddy and no picture", () => {
    const figures = composerFigures(catalogue.figures, [custom], "en");
    expect(figures.map((figure) => figure.id)).toEqual([...catalogue.figures.map((figure) => figure.id), "user-1"]);
    expect(figures[0]).toEqual({ id: "tesso1", name: "Classic Tesso", picture: "/models/tesso1/thumbnail.png", emoji: "🦦" });
    expect(figures.at(-1)).toEqual({ id: "user-1", name: "我的龙", picture: undefined, emoji: "🧸" });
  });

  it("keeps the catalogue's own name in Chinese and gives the teddy to a figure without an emoji", () => {
    const bare: CatalogueFigure = { ...catalogue.figures[0]!, id: "no-emoji", thumbnail_emoji: "" };
    expect(composerFigures([catalogue.figures[0]!, bare], [], "zh").map(({ name, emoji }) => [name, emoji])).toEqual([
      [catalogue.figures[0]!.name, "🦦"],
      [catalogue.figures[0]!.name, "🧸"],
    ]);
  });
});
