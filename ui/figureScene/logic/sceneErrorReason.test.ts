import { describe, expect, it } from "vitest";
import { sceneErrorReason } from "./sceneErrorReason";

const ADDRESS = "http://asset.localhost:40404/%2Fhome%2Fada%2Fmodels%2Fglowdrift%2Fmodel.glb?token=4f1c9e0b";

describe("sceneErrorReason", () => {
  it.each([
    { name: "a file that is not a GLB", error: new Error(`Could not load ${ADDRESS}: JSON content not found`), reason: "damagedFile" },
    { name: "an old glTF", error: new Error(`Could not load ${ADDRESS}: THREE.GLTFLoader: Unsupported asset. glTF versions >=2.0 are supported.`), reason: "damagedFile" },
    { name: "a file cut short", error: new Error(`Could not load ${ADDRESS}: Offset is outside the bounds of the DataView`), reason: "damagedFile" },
    { name: "text in place of JSON", error: new Error(`Could not load ${ADDRESS}: Unexpected token 'g', "glTF but n"... is not valid JSON`), reason: "damagedFile" },
    { name: "a file gone from disk", error: new Error(`Could not load ${ADDRESS}: fetch for "${ADDRESS}" responded with 404: Not Found`), reason: "missingFile" },
    { name: "an unreachable address", error: new Error(`Could not load ${ADDRESS}: Failed to fetch`), reason: "missingFile" },
    { name: "an unreachable address in WebKit", error: new Error(`Could not load ${ADDRESS}: Load failed`), reason: "missingFile" },
    { name: "the core's word on a custom figure", error: "Custom figure model is missing", reason: "missingFile" },
    { name: "words in the address only", error: new Error("Could not load http://asset.localhost/failed-to-fetch.glb?token=1: boom"), reason: "damagedFile" },
    { name: "an exception of a scene component", error: new TypeError("Cannot read properties of undefined (reading 'x')"), reason: "unknownError" },
    { name: "a thrown object", error: { code: 7 }, reason: "unknownError" },
  ])("$name: $reason", ({ error, reason }) => {
    expect(sceneErrorReason(error)).toBe(reason);
  });
});
