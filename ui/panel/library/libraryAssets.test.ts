import { describe, expect, it } from "vitest";
import { availabilityOf } from "./availability";
import {
  acceptableCachedIds,
  downloadFailed,
  downloadProgressed,
  downloadStarted,
  downloadSucceeded,
  NO_LIBRARY_ASSETS,
  problemDismissed,
} from "./libraryAssets";

describe("acceptableCachedIds", () => {
  const expected = new Map([
    ["tesso1", "2026.07.05.1"],
    ["tesso2", "2026.07.05.1"],
  ]);

  it("keeps copies of the expected version and of assets without one", () => {
    const reply = [
      { assetId: "tesso1", version: "2026.07.05.1" },
      { assetId: "tesso2", version: "2025.01.01.1" },
      { assetId: "unversioned-figure", version: "" },
      { assetId: 7, version: "x" },
      "tesso3",
    ];
    expect([...acceptableCachedIds(reply, expected)]).toEqual(["tesso1", "unversioned-figure"]);
  });

  it("reads anything but a list as an empty cache", () => {
    expect(acceptableCachedIds({ assetId: "tesso1" }, expected).size).toBe(0);
    expect(acceptableCachedIds(null, expected).size).toBe(0);
  });
});

describe("a download's course", () => {
  const started = downloadStarted(downloadFailed(NO_LIBRARY_ASSETS, "a", { kind: "core", text: "offline" }), "a");

  it("starting clears the failure and the banner and sets the progress to 0", () => {
    expect(availabilityOf("a", "downloadable", started)).toBe("downloading");
    expect(started.failed.has("a")).toBe(false);
    expect(started.problem).toBeNull();
    expect(started.progress.get("a")).toBe(0);
  });

  it("success makes the asset ready and drops its progress", () => {
    const done = downloadSucceeded(downloadProgressed(started, "a", 55), "a");
    expect(availabilityOf("a", "downloadable", done)).toBe("ready");
    expect(done.progress.has("a")).toBe(false);
  });

  it("failure offers a retry and names the problem", () => {
    const failed = downloadFailed(downloadProgressed(started, "a", 55), "a", { kind: "core", text: "SHA-256" });
    expect(availabilityOf("a", "downloadable", failed)).toBe("failed");
    expect(failed.problem).toEqual({ kind: "core", text: "SHA-256" });
    expect(failed.progress.has("a")).toBe(false);
    expect(problemDismissed(failed).problem).toBeNull();
  });

  it("progress of an id that is not downloading is ignored", () => {
    expect(downloadProgressed(started, "b", 40)).toBe(started);
  });

  it("two downloads run side by side", () => {
    const both = downloadProgressed(downloadProgressed(downloadStarted(started, "b"), "a", 30), "b", 70);
    expect([both.progress.get("a"), both.progress.get("b")]).toEqual([30, 70]);
    const oneDone = downloadSucceeded(both, "b");
    expect(availabilityOf("a", "downloadable", oneDone)).toBe("downloading");
    expect(availabilityOf("b", "downloadable", oneDone)).toBe("ready");
  });
});
