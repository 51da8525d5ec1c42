import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { checkForUpdate, openUpdateDownload, type UpdateCheckResult } from "./updateCheck";
import { assetBaseAddress } from "../library/assetBase";
import { openUrl } from "../../platform";

vi.mock("../library/assetBase", () => ({ assetBaseAddress: vi.fn() }));
vi.mock("../../platform", () => ({ openUrl: vi.fn() }));

const BASE = "https://assets.lumora3d.example:8443";
const INSTALLER = "https://assets.lumora3d.example/releases/windows/Lumora3D-Setup-0.2.0.exe";
const manifest = {
  version: "0.2.0",
  releaseDate: "2026-12-01",
  downloadUrl: INSTALLER,
  installerFileName: "Lumora3D-Setup-0.2.0.exe",
  sizeBytes: 98_566_144,
};
const fetchMock = vi.fn<typeof fetch>();
const answer = (body: unknown, status = 200) => fetchMock.mockResolvedValue(new Response(JSON.stringify(body), { status }));

beforeEach(() => {
  vi.mocked(assetBaseAddress).mockResolvedValue(BASE);
  vi.mocked(openUrl).mockReset().mockResolvedValue(undefined);
  fetchMock.mockReset();
  vi.stubGlobal("fetch", fetchMock);
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("checkForUpdate", () => {
  it.each([
    { platform: "windows" as const, address: `${BASE}/releases/latest.json?t=1765700000123` },
    { platform: "macos" as const, address: `${BASE}/releases/macos/latest.json?t=1765700000123` },
  ])("asks the $platform manifest with the time against caches", async ({ platform, address }) => {
    answer({});
    await checkForUpdate(platform, "0.1.5", 1765700000123);
    expect(fetchMock).toHaveBeenCalledWith(address, { cache: "no-store" });
  });

  it.each([
    { current: "0.1.5", status: "available" },
    { current: "0.10.0", status: "current" },
    { current: "0.2", status: "current" },
  ])("reports $status for version 0.2.0 against $current", async ({ current, status }) => {
    answer(manifest);
    expect(await checkForUpdate("windows", current)).toEqual({ status, manifest: { ...manifest, notes: {} } });
  });

  it.each<{ why: string; respond: () => void; message: string }>([
    { why: "a refused request", respond: () => answer({ error: "gone" }, 404), message: "Update manifest request failed: 404" },
    { why: "a server failure", respond: () => answer(manifest, 503), message: "Update manifest request failed: 503" },
    {
      why: "an unreachable host",
      respond: () => fetchMock.mockRejectedValue(new TypeError("Failed to fetch")),
      message: "Failed to fetch",
    },
    {
      why: "an answer that is not JSON",
      respond: () => fetchMock.mockResolvedValue(new Response("<html>", { status: 200 })),
      message: expect.stringContaining("JSON") as unknown as string,
    },
    { why: "a list", respond: () => answer([manifest]), message: "Update manifest is not an object" },
    {
      why: "an http download address",
      respond: () => answer({ ...manifest, downloadUrl: INSTALLER.replace("https:", "http:") }),
      message: "Update manifest is missing required fields",
    },
  ])("ends in an error on $why", async ({ respond, message }) => {
    respond();
    expect(await checkForUpdate("windows", "0.1.5")).toEqual({ status: "error", message });
  });

  it("asks nothing when the asset host's address is unknown", async () => {
    vi.mocked(assetBaseAddress).mockResolvedValue("");
    expect(await checkForUpdate("windows", "0.1.5")).toEqual({ status: "error", message: "The asset host's address is unknown" });
    expect(fetchMock).not.toHaveBeenCalled();
  });
});

describe("openUpdateDownload", () => {
  const available: UpdateCheckResult = { status: "available", manifest: { ...manifest, notes: {} } };

  it("hands the installer's address to the system, telling while it does", async () => {
    const opening: boolean[] = [];
    expect(await openUpdateDownload("windows", available, (value) => opening.push(value))).toBe(true);
    expect(openUrl).toHaveBeenCalledWith(INSTALLER);
    expect(opening).toEqual([true, false]);
  });

  it.each<{ why: string; platform: "windows" | "macos" | "other"; result: UpdateCheckResult | null }>([
    { why: "an unsupported platform", platform: "other", result: available },
    { why: "no check yet", platform: "windows", result: null },
    { why: "the latest version", platform: "windows", result: { ...available, status: "current" } },
    {
      why: "an address that no longer passes the check",
      platform: "windows",
      result: { status: "available", manifest: { ...available.manifest, downloadUrl: "https://evil.example/releases/windows/a.exe" } },
    },
    { why: "a Windows installer on macOS", platform: "macos", result: available },
  ])("opens nothing for $why", async ({ platform, result }) => {
    const onOpening = vi.fn();
    expect(await openUpdateDownload(platform, result, onOpening)).toBe(false);
    expect(openUrl).not.toHaveBeenCalled();
    expect(onOpening).not.toHaveBeenCalled();
  });

  it("reports a refusal of the system's opener", async () => {
    vi.mocked(openUrl).mockRejectedValue("no handler for https");
    const opening: boolean[] = [];
    expect(await openUpdateDownload("windows", available, (value) => opening.push(value))).toBe(false);
    expect(opening).toEqual([true, false]);
  });
});
