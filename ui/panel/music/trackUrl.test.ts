import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createTrackUrls } from "./trackUrl";
import { convertFileSrc, hasNativeBridge, invoke } from "../../platform";

vi.mock("../../platform", () => ({ invoke: vi.fn(), hasNativeBridge: vi.fn(), convertFileSrc: vi.fn() }));

const invokeMock = vi.mocked(invoke);
const fetchMock = vi.fn<(url: string) => Promise<Response>>();
const revoked: string[] = [];
let madeCount = 0;

beforeEach(() => {
  invokeMock.mockReset();
  invokeMock.mockImplementation(async (_command, args) => `/opt/lumora3d/audio/bgm_candidates/${(args as { trackId: string }).trackId}`);
  vi.mocked(hasNativeBridge).mockReturnValue(true);
  vi.mocked(convertFileSrc).mockImplementation((path) => `asset://localhost/${encodeURIComponent(path)}`);
  fetchMock.mockReset();
  fetchMock.mockImplementation(async () => new Response(new Uint8Array([0xff, 0xfb, 0x90, 0x64])));
  vi.stubGlobal("fetch", fetchMock);
  madeCount = 0;
  revoked.length = 0;
  vi.spyOn(URL, "createObjectURL").mockImplementation(() => `blob:lumora://localhost/${++madeCount}`);
  vi.spyOn(URL, "revokeObjectURL").mockImplementation((url) => void revoked.push(url));
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("track addresses", () => {
  it("read a track's file from the shell's asset address once, however often it is asked for", async () => {
    const urls = createTrackUrls();
    const first = await Promise.all([urls.resolve("bgm-track-03.mp3"), urls.resolve("bgm-track-03.mp3")]);
    const later = await urls.resolve("bgm-track-03.mp3");
    expect([...first, later]).toEqual(["blob:lumora://localhost/1", "blob:lumora://localhost/1", "blob:lumora://localhost/1"]);
    expect(invokeMock.mock.calls).toEqual([["get_bundled_audio_path", { trackId: "bgm-track-03.mp3" }]]);
    expect(fetchMock.mock.calls).toEqual([["asset://localhost/%2Fopt%2Flumora3d%2Faudio%2Fbgm_candidates%2Fbgm-track-03.mp3"]]);
  });

  it("are the page's own paths in a plain browser, without the core", async () => {
    vi.mocked(hasNativeBridge).mockReturnValue(false);
    await expect(createTrackUrls().resolve("bgm-track-10.mp3")).resolves.toBe("/audio/bgm_candidates/bgm-track-10.mp3");
    expect(invokeMock).not.toHaveBeenCalled();
  });

  it.each<[string, () => void, string]>([
    ["the core finds no file", () => invokeMock.mockResolvedValueOnce(null), "Bundled background music is missing: bgm-track-03.mp3"],
    ["the shell cannot serve it", () => fetchMock.mockResolvedValueOnce(new Response("Not Found", { status: 404 })), "Bundled background music could not be read: bgm-track-03.mp3 (404)"],
  ])("fail with one text when %s, and ask again next time", async (_case, breakIt, text) => {
    const urls = createTrackUrls();
    breakIt();
    await expect(urls.resolve("bgm-track-03.mp3")).rejects.toThrow(new Error(text));
    await expect(urls.resolve("bgm-track-03.mp3")).resolves.toBe("blob:lumora://localhost/1");
  });

  it("are let go when released, also one whose read ends afterwards", async () => {
    const urls = createTrackUrls();
    await urls.resolve("bgm-track-01.mp3");
    const late = urls.resolve("bgm-track-02.mp3");
    urls.releaseAll();
    await late;
    expect(revoked).toEqual(["blob:lumora://localhost/1", "blob:lumora://localhost/2"]);
  });
});
