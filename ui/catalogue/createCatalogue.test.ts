import { describe, expect, it } from "vitest";
import manifest from "../../assets/models/manifest.json";
import { createCatalogue } from "./createCatalogue";
import { localizeAccessory, localizeBase, localizeFigure, localizeTheme } from "./localize";
import { seriesOfFigureId } from "./series";
import type { CustomFigureRecord } from "./types";

type Manifest = typeof manifest;

/** A catalogue built from a copy of the shipped manifest, changed by `edit`. */
function catalogueWith(edit: (copy: Manifest) => void) {
  const copy = structuredClone(manifest);
  edit(copy);
  return createCatalogue(copy);
}

function customRecord(id: string, name: string, updatedAt = "2026-05-01T08:30:00.250Z"): CustomFigureRecord {
  return {
    schemaVersion: 1,
    id,
    name,
    description: "",
    sourceFileName: `${name}.glb`,
    bytes: 1024,
    sha256: "0".repeat(64),
    importedAt: "2026-05-01T08:30:00.250Z",
    updatedAt,
    displayConfig: { display_scale: 1.2 },
    thumbnailFile: null,
  };
}

const shipped = createCatalogue(manifest);

describe("catalogue tables", () => {
  it("drops a theme that names an unknown figure, so looking it up gives the first theme", () => {
    const catalogue = catalogueWith((copy) => {
      copy.themes[2]!.figures.push("no-such-figure");
    });
    expect(catalogue.themes.map((theme) => theme.id)).toEqual(["mini-gallery", "tiny-orbit-crew", "glowdrift-companions", "city-muse"]);
    expect(catalogue.themeById("abyssal-reverie").id).toBe("mini-gallery");
  });

  it.each(["no-such-backdrop", ""])("gives the transparent backdrop for the unknown id %j", (id) => {
    expect(shipped.backdropById(id).id).toBe("transparent");
    expect(shipped.isKnownBackdrop(id)).toBe(false);
  });

  it.each([
    ["missing", undefined],
    ["misspelt", "downloadble"],
  ])("treats a figure whose delivery is %s as built in", (_case, delivery) => {
    const catalogue = catalogueWith((copy) => {
      const figure: Record<string, unknown> = copy.figures[0]!;
      if (delivery === undefined) delete figure.delivery;
      else figure.delivery = delivery;
    });
    expect(catalogue.figureById("tesso1")?.delivery).toBe("bundled");
    expect(catalogue.isBuiltInFigure("tesso1")).toBe(true);
    expect(catalogue.expectedVersions.has("tesso1")).toBe(false);
  });

  it("fills the documented defaults of a sparse figure entry", () => {
    const catalogue = catalogueWith((copy) => {
      const figure: Record<string, unknown> = copy.figures[0]!;
      for (const key of ["thumbnail_emoji", "description", "display_config", "animations", "created_at", "accent_color"]) delete figure[key];
    });
    const figure = catalogue.figureById("tesso1");
    expect(figure).toMatchObject({
      thumbnail_emoji: "手办",
      description: null,
      display_config: null,
      animations: {},
      created_at: "2026-05-01",
      accent_color: "#7BC8A8",
    });
    expect(catalogue.thumbnailEmoji("tesso1", "?")).toBe("手办");
    expect(catalogue.thumbnailEmoji("no-such-figure", "?")).toBe("?");
    expect(catalogue.displayFigureById("tesso1")).not.toHaveProperty("description");
  });

  it("makes the mixed base list from every base but none and mixed-rounds when the manifest's list is empty", () => {
    const catalogue = catalogueWith((copy) => {
      copy.showcaseMixedBaseIds = [];
    });
    expect(catalogue.mixedBaseIds).toHaveLength(17);
    expect(catalogue.mixedBaseIds).not.toContain("none");
    expect(catalogue.mixedBaseIds).not.toContain("mixed-rounds");
    expect(catalogue.mixedBaseIds).toContain("tesso3-base");
    expect(shipped.mixedBaseIds).toEqual(["classic-round", "museum-plinth", "acrylic-disk", "wooden-stage"]);
  });

  it("leaves out an accessory whose model base is not in the catalogue", () => {
    const catalogue = catalogueWith((copy) => {
      copy.accessories[0]!.model_base_id = "no-such-base";
    });
    expect(catalogue.accessories.map((accessory) => accessory.id)).not.toContain("tesso-base-bamboo-letter");
    expect(catalogue.accessoriesBySeries().get("tesso")).toHaveLength(5);
    expect(catalogue.expectedVersions.has("tesso-base-bamboo-letter")).toBe(false);
    expect(catalogue.expectedVersions.has("no-such-base")).toBe(false);
  });

  it("expects versions for downloadable figures and accessory bases only", () => {
    expect(shipped.expectedVersions.get("tesso1")).toBe("2026.07.05.1");
    expect(shipped.expectedVersions.get("city-muse-quad-sprint")).toBe("2026.07.24.1");
    expect(shipped.expectedVersions.get("tiny-orbit-base-galaxy")).toBe("2026.07.05.1");
    expect(shipped.expectedVersions.has("tiny-orbit-moon-napper")).toBe(false);
    expect(shipped.expectedVersions.has("tesso3-base")).toBe(false);
    expect(shipped.expectedVersions.size).toBe(25 + 12);
  });

  it("groups accessories by series and leaves out unknown series", () => {
    const catalogue = catalogueWith((copy) => {
      copy.accessories[11]!.series_id = "elsewhere";
    });
    expect([...catalogue.accessoriesBySeries().keys()]).toEqual(["tesso", "tinyOrbit"]);
    expect(catalogue.accessoriesBySeries().get("tinyOrbit")?.map((accessory) => accessory.id)).toEqual([
      "tiny-orbit-base-orange",
      "tiny-orbit-base-lavender",
      "tiny-orbit-base-teal",
      "tiny-orbit-base-stardust",
      "tiny-orbit-base-moonbay",
    ]);
  });

  it("offers the composer the four single-figure stands and shows the tinyOrbit figures by default", () => {
    expect(shipped.showcaseComposerBases.map((base) => base.id)).toEqual(["classic-round", "museum-plinth", "acrylic-disk", "wooden-stage"]);
    expect(shipped.defaultShowcaseFigureIds).toEqual([
      "tiny-orbit-orbit-scout",
      "tiny-orbit-moon-napper",
      "tiny-orbit-rover-buddy",
      "tiny-orbit-star-signal",
      "tiny-orbit-comet-courier",
      "tiny-orbit-solar-gardener",
    ]);
  });

  it("describes downloads only for figures with a download path", () => {
    expect(shipped.downloadDescriptor("tesso2")).toEqual({
      downloadPath: "/static/pets/tesso2/model.glb",
      assetVersion: "2026.07.05.1",
      sha256: shipped.figureById("tesso2")?.sha256,
      bytes: shipped.figureById("tesso2")?.bytes,
    });
    const catalogue = catalogueWith((copy) => {
      delete (copy.figures[1] as Record<string, unknown>).download_path;
    });
    expect(catalogue.downloadDescriptor("tesso2")).toBeUndefined();
    expect(shipped.downloadDescriptor("no-such-figure")).toBeUndefined();
  });
});

describe("display figures", () => {
  it("builds the default figure from the catalogue, with the fallback name when the figure is gone", () => {
    expect(shipped.defaultFigure()).toEqual({
      id: "tiny-orbit-moon-napper",
      name: shipped.figureById("tiny-orbit-moon-napper")?.name,
      rarity: "N",
      modelPath: "/models/tiny-orbit-moon-napper/model.glb",
      animations: {},
      motions: [],
      displayConfig: shipped.figureById("tiny-orbit-moon-napper")?.display_config,
      description: shipped.figureById("tiny-orbit-moon-napper")?.description,
    });
    const without = catalogueWith((copy) => {
      copy.figures.splice(7, 1);
      copy.themes.splice(1, 1);
    });
    expect(without.defaultFigure()).toMatchObject({ name: "月眠小宇航", displayConfig: null });
    expect(without.defaultFigure()).not.toHaveProperty("description");
  });

  it("selects catalogue figures by id without a source kind, and nothing for an unknown id", () => {
    const figure = shipped.displayFigureForCatalogueId("glowdrift-mintstar");
    expect(figure).toMatchObject({ id: "glowdrift-mintstar", modelPath: "/models/glowdrift-mintstar/model.glb" });
    expect(figure).not.toHaveProperty("sourceKind");
    expect(figure).not.toHaveProperty("thumbnailPath");
    expect(shipped.displayFigureForCatalogueId("no-such-figure")).toBeUndefined();
    const pathless = catalogueWith((copy) => {
      copy.figures[0]!.model_path = "";
    });
    expect(pathless.displayFigureForCatalogueId("tesso1")?.modelPath).toBe("/models/tiny-orbit-moon-napper/model.glb");
  });

  it("lists the catalogue figures with their delivery as source kind", () => {
    expect(shipped.displayFigureById("tesso1")).toMatchObject({
      sourceKind: "downloadable",
      thumbnailPath: "/models/tesso1/thumbnail.png",
      motions: [],
    });
    expect(shipped.displayFigureById("tiny-orbit-rover-buddy")?.sourceKind).toBe("bundled");
  });

  it("appends custom figures after the catalogue and replaces them on each refresh", () => {
    const catalogue = createCatalogue(manifest);
    const first = customRecord("user-11111111-1111-4111-8111-111111111111", "Pebble");
    const second = customRecord("user-22222222-2222-4222-8222-222222222222", "Shell");
    catalogue.setCustomFigures([first, second]);
    const all = catalogue.allDisplayFigures();
    expect(all).toHaveLength(33);
    expect(all.slice(31).map((figure) => figure.id)).toEqual([first.id, second.id]);
    expect(catalogue.displayFigureById(first.id)).toEqual({
      id: first.id,
      name: "Pebble",
      rarity: "LOCAL",
      modelPath: "",
      animations: {},
      motions: [],
      displayConfig: { display_scale: 1.2 },
      sourceKind: "custom",
      customRecord: first,
    });

    catalogue.setCustomFigures([second]);
    expect(catalogue.allDisplayFigures()).toHaveLength(32);
    expect(catalogue.isKnownFigure(first.id)).toBe(false);
    expect(catalogue.isKnownFigure(second.id)).toBe(true);
  });
});

describe("a custom figure's motions", () => {
  const wave = { id: "6f1c2a4e-8d3b-4c5a-9e7f-0a1b2c3d4e5f", name: "wave.vrma", file: "motions/6f1c2a4e-8d3b-4c5a-9e7f-0a1b2c3d4e5f.vrma", bytes: 4096, sha256: "a".repeat(64) };

  it.each([
    ["a record written before roles and motions", {}, {}, []],
    ["no chosen role", { animations: {}, motions: [] }, {}, []],
    ["an own clip at rest", { animations: { idle: "Idle_Sway" } }, { idle: "Idle_Sway" }, []],
    [
      "an added motion on a click",
      { animations: { react: `motion:${wave.id}` }, motions: [wave] },
      { react: `motion:${wave.id}` },
      [{ id: wave.id, name: "wave.vrma" }],
    ],
  ])("carries the roles and motions of %s", (_case, extra, animations, motions) => {
    const catalogue = createCatalogue(manifest);
    const record = { ...customRecord("user-44444444-4444-4444-8444-444444444444", "Avatar"), ...extra };
    catalogue.setCustomFigures([record]);
    expect(catalogue.displayFigureById(record.id)).toMatchObject({ animations, motions, customRecord: record });
  });
});

describe("series", () => {
  it.each([
    ["tesso1", "tesso"],
    ["TESSO12", "tesso"],
    ["tesso-chibi", "tesso"],
    ["tesso", "mooncloudDrifters"],
    ["tesso3-extra", "mooncloudDrifters"],
    ["tiny-orbit-moon-napper", "tinyOrbit"],
    ["abyssal-reverie-tide-oracle", "abyssalReverie"],
    ["city-muse-career-day", "cityMuse"],
    ["glowdrift-moonbell", "mooncloudDrifters"],
  ])("puts %s in series %s", (id, series) => {
    expect(seriesOfFigureId(id)).toBe(series);
  });

  it("groups the catalogue figures by series in series order", () => {
    expect(shipped.figuresBySeries().map((group) => [group.series, group.figures.length])).toEqual([
      ["tesso", 6],
      ["tinyOrbit", 6],
      ["abyssalReverie", 7],
      ["mooncloudDrifters", 6],
      ["cityMuse", 6],
    ]);
  });

  it("counts series with titles in the asked language, listing custom figures only when there are some", () => {
    expect(shipped.seriesCounts()).toEqual([
      { id: "tesso", title: "TESSO 系列", count: 6, order: 1 },
      { id: "tinyOrbit", title: "Zozi Duzez Crew", count: 6, order: 2 },
      { id: "abyssalReverie", title: "Radudoz Ovudado", count: 7, order: 3 },
      { id: "mooncloudDrifters", title: "dira", count: 6, order: 4 },
      { id: "cityMuse", title: "zizi", count: 6, order: 5 },
    ]);
    const english = shipped.seriesCounts("en", 2);
    expect(english[0]).toEqual({ id: "custom", title: "Custom Figures", count: 2, order: 0 });
    expect(english.map((entry) => entry.title)).toContain("Rozorerez Urezudoz");
  });
});

describe("localisation", () => {
  it("keeps the Chinese name of tesso3-base in English, which has no English entry", () => {
    const moonShadow = shipped.baseById("tesso3-base")!;
    expect(localizeBase(moonShadow, "en")).toBe(moonShadow);
    expect(localizeBase(shipped.baseById("tesso-base-tea-moon")!, "en").name).toBe("Tea Moon Base");
    expect(localizeBase(shipped.baseById("wooden-stage")!, "en")).toMatchObject({
      name: "Wooden Stage",
      description: "A warm desktop stand for daily display.",
    });
  });

  it("returns records unchanged in Chinese and English copies otherwise", () => {
    const figure = shipped.figureById("tesso1")!;
    expect(localizeFigure(figure, "zh")).toBe(figure);
    const english = localizeFigure(figure, "en");
    expect(english).toMatchObject({ id: "tesso1", name: "Classic Tesso" });
    expect(figure.name).toBe("经典团团");
    expect(localizeTheme(shipped.themeById("glowdrift-companions"), "en").name).toBe("Rozorerez Urezudoz");
    expect(localizeAccessory(shipped.accessories[0]!, "en").name).toBe("Bamboo Letter Base");
  });

  it("leaves a custom figure unchanged in English", () => {
    const catalogue = createCatalogue(manifest);
    catalogue.setCustomFigures([customRecord("user-33333333-3333-4333-8333-333333333333", "My figure")]);
    const custom = catalogue.allDisplayFigures()[31]!;
    expect(localizeFigure(custom, "en")).toBe(custom);
  });
});
