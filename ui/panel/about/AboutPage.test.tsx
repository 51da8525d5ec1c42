// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { AboutPage } from "./AboutPage";
import { assetBaseAddress } from "../library/assetBase";
import { appVersion, openUrl } from "../../platform";
import { useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";

vi.mock("../library/assetBase", () => ({ assetBaseAddress: vi.fn() }));
vi.mock("../../platform", () => ({ appVersion: vi.fn(), openUrl: vi.fn() }));

const AGENTS = {
  linux: "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15",
  windows: "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36",
  macos: "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko)",
};
const INSTALLER = "https://assets.lumora3d.example/releases/windows/Lumora3D-Setup-0.2.0.exe";
const manifest = {
  version: "0.2.0",
  releaseDate: "2026-12-01",
  downloadUrl: INSTALLER,
  installerFileName: "Lumora3D-Setup-0.2.0.exe",
  sizeBytes: 98_566_144,
  sha256: "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08",
  notes: { zh: ["新系列上线。", "缩放更准确。"], en: ["A new series.", "Sharper scaling."] },
};
const fetchMock = vi.fn<typeof fetch>();

function open(agent: keyof typeof AGENTS, language: "zh" | "en" = "en") {
  vi.spyOn(navigator, "userAgent", "get").mockReturnValue(AGENTS[agent]);
  useSettingsStore.setState({ language });
  render(<AboutPage />);
}
const button = () => screen.getAllByRole("button")[0]!;
const status = () => screen.getByRole("status").textContent;
const facts = () =>
  within(screen.getByTestId("release-details"))
    .getAllByRole("term")
    .map((term) => `${term.textContent}: ${term.nextElementSibling?.textContent}`);

beforeEach(() => {
  useSettingsStore.setState({ ...initialSettingsState(), _saveSettings: () => {} });
  vi.mocked(assetBaseAddress).mockResolvedValue("https://assets.lumora3d.example:8443");
  vi.mocked(appVersion).mockResolvedValue("0.1.5");
  vi.mocked(openUrl).mockReset().mockResolvedValue(undefined);
  fetchMock.mockReset().mockImplementation(async () => new Response(JSON.stringify(manifest)));
  vi.stubGlobal("fetch", fetchMock);
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("the about page", () => {
  it("introduces the product with the framework's version, the Windows description and badges", async () => {
    vi.mocked(appVersion).mockResolvedValue("0.3.1");
    open("windows");
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("Lumora3D");
    await waitFor(() => expect(screen.getByTestId("about-version").textContent).toBe("Version 0.3.1"));
    expect(screen.getByText(/on your Windows desktop/)).toBeTruthy();
    expect(screen.getAllByRole("listitem").map((item) => item.textContent)).toEqual(["Windows 10/11", "Local first", "Free to use"]);
  });

  it("shows 0.1.5 when the framework cannot say its version", async () => {
    vi.mocked(appVersion).mockRejectedValue("unknown operation");
    open("windows", "zh");
    await waitFor(() => expect(screen.getByTestId("about-version").textContent).toBe("版本 0.1.5"));
  });

  it("describes the Mac version on macOS", () => {
    open("macos");
    expect(screen.getByText(/on your Mac desktop/)).toBeTruthy();
    expect(screen.getAllByRole("listitem")[0]!.textContent).toBe("macOS 12+");
  });

  it("names Linux on Linux, where it says plainly that updates are unavailable, and asks nothing", () => {
    open("linux", "zh");
    expect(screen.getByText("把 3D 电子手办摆进 Linux 桌面。本体免费，内置手办可离线陈列。")).toBeTruthy();
    expect(screen.getAllByRole("listitem")[0]!.textContent).toBe("Linux");
    expect(status()).toBe("当前平台暂未接入应用更新。");
    expect(button().textContent).toBe("当前平台暂不支持");
    expect(button()).toHaveProperty("disabled", true);
    fireEvent.click(button());
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it("checks, shows the newer release with its details, then opens its download", async () => {
    open("windows");
    expect(status()).toBe("Check whether a newer version is available");
    fireEvent.click(button());
    expect(button().textContent).toBe("Checking...");
    expect(button()).toHaveProperty("disabled", true);

    await waitFor(() => expect(status()).toBe("New version available: v0.2.0"));
    expect(facts()).toEqual([
      "Current version: v0.1.5",
      "Latest version: v0.2.0",
      "Release date: 2026-12-01",
      "Installer size: 94 MB",
      "SHA256: 9f86d081884c7d65",
    ]);
    expect(screen.getByRole("heading", { name: "Release notes" })).toBeTruthy();
    expect(screen.getAllByText(/^- /).map((line) => line.textContent)).toEqual(["- A new series.", "- Sharper scaling."]);

    expect(button().textContent).toBe("Download Update");
    fireEvent.click(button());
    await waitFor(() => expect(openUrl).toHaveBeenCalledWith(INSTALLER));
    expect(fetchMock).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("keeps the button disabled while the download opens", async () => {
    let release = () => {};
    vi.mocked(openUrl).mockImplementation(() => new Promise((resolve) => (release = () => resolve())));
    open("windows", "zh");
    fireEvent.click(button());
    await waitFor(() => expect(button().textContent).toBe("下载新版"));
    fireEvent.click(button());
    await waitFor(() => expect(button().textContent).toBe("正在打开下载..."));
    expect(button()).toHaveProperty("disabled", true);
    release();
    await waitFor(() => expect(button().textContent).toBe("下载新版"));
  });

  it("says the version is current, without checksum or notes the manifest lacks", async () => {
    const { sha256: _sha256, notes: _notes, ...plain } = manifest;
    fetchMock.mockImplementation(async () => new Response(JSON.stringify({ ...plain, version: "0.1.5" })));
    open("windows", "zh");
    fireEvent.click(button());
    await waitFor(() => expect(status()).toBe("当前已是最新版本"));
    expect(facts()).toEqual(["当前版本: v0.1.5", "最新版本: v0.1.5", "发布日期: 2026-12-01", "安装包大小: 94 MB"]);
    expect(screen.queryByText("更新说明")).toBeNull();
    expect(button().textContent).toBe("检查更新");
  });

  it("ends a failed check in the error line without details, and checks again on request", async () => {
    fetchMock.mockImplementation(async () => new Response("", { status: 404 }));
    open("windows");
    fireEvent.click(button());
    await waitFor(() => expect(status()).toBe("Could not check for updates. Please try again later."));
    expect(screen.queryByTestId("release-details")).toBeNull();
    expect(button().textContent).toBe("Check for Updates");

    fetchMock.mockImplementation(async () => new Response(JSON.stringify(manifest)));
    fireEvent.click(button());
    await waitFor(() => expect(status()).toBe("New version available: v0.2.0"));
  });

  it("tells in red when the system cannot open the download", async () => {
    vi.mocked(openUrl).mockRejectedValue("no handler");
    open("windows");
    fireEvent.click(button());
    await waitFor(() => expect(button().textContent).toBe("Download Update"));
    fireEvent.click(button());
    const error = await screen.findByRole("alert");
    expect(error.textContent).toBe("Could not open the installer download. Please try again.");
    expect(button().textContent).toBe("Download Update");
  });
});
