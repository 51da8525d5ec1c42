import { describe, expect, it } from "vitest";
import { markComplete, readProgress, recordOpening, TUTORIAL_PROGRESS_KEY, type ProgressStorage } from "./tutorialProgress";

/** A storage holding `stored` under the progress key; `full` refuses every write. */
function storage(stored: string | null, full = false): ProgressStorage & { stored: string | null } {
  const memory = {
    stored,
    getItem: (key: string) => (key === TUTORIAL_PROGRESS_KEY ? memory.stored : null),
    setItem: (_key: string, value: string) => {
      if (full) throw new DOMException("quota exceeded", "QuotaExceededError");
      memory.stored = value;
    },
  };
  return memory;
}

describe("reading tutorial progress", () => {
  it.each([
    ["nothing stored", null, { completed: [], lastOpened: null }],
    ["duplicates dropped, a number as the last opened read as none", '{"completed":["external-glb","external-glb"],"lastOpened":5}',
      { completed: ["external-glb"], lastOpened: null }],
    ["broken JSON", '{"completed":[', { completed: [], lastOpened: null }],
    ["a list that is not one", '{"completed":"external-glb","lastOpened":"troubleshooting"}', { completed: [], lastOpened: "troubleshooting" }],
    ["a record that is not one", "[1,2]", { completed: [], lastOpened: null }],
  ])("%s", (_name, stored, progress) => {
    expect(readProgress(storage(stored))).toEqual(progress);
  });
});

describe("recording progress", () => {
  it("remembers the tutorial opened, and a completion keeps the first order without repeats", () => {
    const store = storage('{"completed":["troubleshooting"],"lastOpened":null}');
    recordOpening(store, "reference-image");
    expect(readProgress(store)).toEqual({ completed: ["troubleshooting"], lastOpened: "reference-image" });
    markComplete(store, "external-glb");
    markComplete(store, "troubleshooting");
    expect(readProgress(store)).toEqual({ completed: ["troubleshooting", "external-glb"], lastOpened: "troubleshooting" });
  });

  it("keeps the new progress for the section when the storage refuses it", () => {
    const store = storage(null, true);
    expect(markComplete(store, "external-glb")).toEqual({ completed: ["external-glb"], lastOpened: "external-glb" });
    expect(store.stored).toBeNull();
  });
});
