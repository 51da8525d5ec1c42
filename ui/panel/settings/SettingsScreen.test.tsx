// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const { invoke } = vi.hoisted(() => ({ invoke: vi.fn((_command: string, _args?: unknown): Promise<unknown> => Promise.resolve(null)) }));
vi.mock("../../platform", () => ({
  invoke,
  listen: vi.fn(() => Promise.resolve(() => {})),
  availableMonitors: () => Promise.resolve([]),
  followMonitorChanges: () => () => undefined,
}));

import { SettingsScreen } from "./SettingsScreen";
import { usePanelStore } from "../panelStore";
import { useSettingsStore } from "../../state";
import { rememberedAutoStart } from "../../state/settingsStorage";
import { initialSettingsState } from "../../state/settingsStore";

const store = () => useSettingsStore.getState();
const saveSettings = vi.fn();
const row = (name: RegExp | string) => screen.getByRole("group", { name });

beforeEach(() => {
  invoke.mockReset();
  invoke.mockResolvedValue(null);
  saveSettings.mockClear();
  useSettingsStore.setState({ ...initialSettingsState(), language: "en", _saveSettings: saveSettings });
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe("the settings screen", () => {
  it("lists its rows in order and leads to the about section", () => {
    render(<SettingsScreen />);
    const titles = [...document.querySelectorAll(".setting-row__title, h2, h3")].map((element) => element.textContent);
    expect(titles).toEqual([
      "Local Settings",
      "Reset figure size and view",
      "Rotating display",
      "Eyes follow the pointer",
      "Launch at startup",
      "Sound effects",
      "Shortcut to show or hide the desktop display",
      "Background Music",
      "Display Effects",
      "Material Mode",
      "Display Tuning",
      "Frame Rate",
      "Single figure window: 1.1x",
      "Showcase window: 1.2x",
      "Click through empty space",
      "Show on",
      "Hide while a fullscreen window is in front",
      "About",
    ]);
    fireEvent.click(screen.getByRole("button", { name: "Open About" }));
    expect(usePanelStore.getState().section).toBe("about");
  });

  it("names each switch for what pressing it does, in the same words in both languages", () => {
    useSettingsStore.setState({ autoRotate: true, soundEnabled: false });
    render(<SettingsScreen />);
    fireEvent.click(screen.getByRole("switch", { name: "关闭Rotating display" }));
    expect(store().autoRotate).toBe(false);
    fireEvent.click(screen.getByRole("switch", { name: "开启Sound effects" }));
    expect(store().soundEnabled).toBe(true);
    expect(screen.getByRole("switch", { name: "关闭Sound effects" }).getAttribute("aria-checked")).toBe("true");
    fireEvent.click(screen.getByRole("switch", { name: "开启Click through empty space" }));
    expect(store().displayClickThrough).toBe(true);
    fireEvent.click(screen.getByRole("switch", { name: "关闭Eyes follow the pointer" }));
    expect(store().eyesFollowPointer).toBe(false);
  });

  it("keeps the effect type and intensity dimmed and unclickable while the effects are off", () => {
    useSettingsStore.setState({ displayEffectEnabled: false, displayEffectMode: "stardust", displayEffectIntensity: "prominent" });
    render(<SettingsScreen />);
    const block = screen.getByTestId("effects-block");
    const choices = block.querySelector(".effects-choices");
    expect(choices?.getAttribute("aria-disabled")).toBe("true");

    const controls = choices ? [...choices.querySelectorAll<HTMLButtonElement | HTMLInputElement>("button, input")] : [];
    expect(controls.map((control) => control.disabled)).toEqual(Array(9).fill(true));
    fireEvent.click(within(block).getByRole("button", { name: "Moon Trail" }));
    expect(store().displayEffectMode).toBe("stardust");

    fireEvent.click(within(block).getByRole("switch", { name: "Enable display effects" }));
    expect(choices?.getAttribute("aria-disabled")).toBe("false");
    fireEvent.click(within(block).getByRole("button", { name: "Moon Trail" }));
    fireEvent.click(within(block).getByRole("radio", { name: "Subtle" }));
    expect(store()).toMatchObject({ displayEffectEnabled: true, displayEffectMode: "moon-trail", displayEffectIntensity: "subtle" });
    expect(within(block).getAllByRole("button", { pressed: true })).toEqual([within(block).getByRole("button", { name: "Moon Trail" })]);
  });

  it("opens the tuning on request, with the Original material's block only for Original", () => {
    useSettingsStore.setState({ materialStyle: "soft_matte" });
    render(<SettingsScreen />);
    expect(screen.queryByRole("slider", { name: "Brightness" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Expand" }));
    expect(screen.getByRole("slider", { name: "Brightness" })).toBeTruthy();
    expect(screen.queryByRole("group", { name: "Original Material" })).toBeNull();

    fireEvent.click(screen.getByRole("radio", { name: "Original" }));
    const original = screen.getByRole("group", { name: "Original Material" });
    fireEvent.change(within(original).getByRole("slider", { name: "IOR" }), { target: { value: "1.52" } });
    expect(store().originalMaterialSettings.ior).toBe(1.52);
    expect(within(original).getByText("1.52x")).toBeTruthy();

    fireEvent.click(screen.getByRole("radio", { name: "Soft Matte" }));
    expect(screen.queryByRole("group", { name: "Original Material" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Collapse" }));
    expect(screen.queryByRole("slider", { name: "Brightness" })).toBeNull();
  });

  it("resets the single window to 1.1 and the showcase window to 1.2", () => {
    useSettingsStore.setState({ singleWindowSize: 1.7, showcaseWindowSize: 0.6 });
    render(<SettingsScreen />);
    fireEvent.click(within(row("Single figure window: 1.7x")).getByRole("button", { name: "重置" }));
    fireEvent.click(within(row("Showcase window: 0.6x")).getByRole("button", { name: "重置" }));
    expect(store()).toMatchObject({ singleWindowSize: 1.1, showcaseWindowSize: 1.2 });
    expect(row("Single figure window: 1.1x")).toBeTruthy();
    expect(row("Showcase window: 1.2x")).toBeTruthy();
  });
});

describe("the launch-at-startup switch", () => {
  const LINUX = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Safari/605.1.15";
  const WINDOWS = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36";
  const MACOS = "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko)";
  const autoStart = () => screen.getByRole("switch", { name: /Launch at startup/ });

  it.each([
    { desktop: "Linux", agent: LINUX, description: "Start the desktop display when you log in", offered: true },
    { desktop: "Windows", agent: WINDOWS, description: "Start the desktop display when Windows starts", offered: true },
    { desktop: "macOS", agent: MACOS, description: "macOS Login Items will be connected during native behavior work and cannot be enabled yet.", offered: false },
  ])("on $desktop says what it does and is offered: $offered", ({ agent, description, offered }) => {
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue(agent);
    render(<SettingsScreen />);
    expect(within(row("Launch at startup")).getByText(description)).toBeTruthy();
    expect((autoStart() as HTMLButtonElement).disabled).toBe(!offered);
  });

  it("shows the stored choice, flips at once and has the store save the flipped choice", async () => {
    invoke.mockResolvedValue({ language: "en", soundEnabled: true, autoStart: true });
    render(<SettingsScreen />);
    await waitFor(() => expect(autoStart().getAttribute("aria-checked")).toBe("true"));
    expect(autoStart().getAttribute("aria-label")).toBe("关闭Launch at startup");

    fireEvent.click(autoStart());
    expect(autoStart().getAttribute("aria-checked")).toBe("false");
    // The store's saves carry the new choice rather than the one read at start.
    expect(saveSettings).toHaveBeenCalledTimes(1);
    expect(rememberedAutoStart()).toBe(false);
  });

  it("keeps the position given when the record cannot be read", async () => {
    invoke.mockRejectedValue(new Error("core unreachable"));
    render(<SettingsScreen />);
    await waitFor(() => expect(invoke).toHaveBeenCalledWith("load_app_settings"));
    fireEvent.click(autoStart());
    expect(rememberedAutoStart()).toBe(true);
    expect(autoStart().getAttribute("aria-checked")).toBe("true");
  });

  it("lets a press made before the stored choice arrives win over it", async () => {
    let answer: (stored: unknown) => void = () => {};
    invoke.mockImplementationOnce(() => new Promise((resolve) => (answer = resolve)));
    render(<SettingsScreen />);
    fireEvent.click(autoStart());
    answer({ autoStart: false });
    await waitFor(() => expect(saveSettings).toHaveBeenCalledTimes(1));
    expect(rememberedAutoStart()).toBe(true);
    expect(autoStart().getAttribute("aria-checked")).toBe("true");
  });
});

describe("the fullscreen hiding switch", () => {
  const hiding = () => screen.getByRole("switch", { name: /Hide while a fullscreen window is in front|有窗口全屏时隐藏桌面展示/ });

  it.each([
    {
      language: "en" as const,
      available: true,
      description: "While a game, video or presentation fills the desktop display's monitor, the display steps aside, and comes back when that window leaves fullscreen",
    },
    { language: "en" as const, available: false, description: "Not available on this desktop: it does not tell programs when another window is fullscreen" },
    { language: "zh" as const, available: true, description: "游戏、视频或演示在桌面展示所在的显示器上全屏时，桌面展示暂时让开，退出全屏后自动回来" },
    { language: "zh" as const, available: false, description: "当前桌面环境无法告知其他窗口是否全屏，此项不可用" },
  ])("in $language, where the desktop allows it: $available", async ({ language, available, description }) => {
    invoke.mockImplementation((command: string) => Promise.resolve(command === "get_fullscreen_hiding" ? { available } : null));
    useSettingsStore.setState({ language, hideForFullscreen: true });
    render(<SettingsScreen />);
    await waitFor(() => expect(within(hiding().closest(".setting-row") as HTMLElement).getByText(description)).toBeTruthy());
    expect((hiding() as HTMLButtonElement).disabled).toBe(!available);
    expect(hiding().getAttribute("aria-checked")).toBe(String(available));
    fireEvent.click(hiding());
    expect(store().hideForFullscreen).toBe(!available);
  });

  it("stays usable while the core has not said, or could not", async () => {
    invoke.mockImplementation((command: string) =>
      command === "get_fullscreen_hiding" ? Promise.reject(new Error("core unreachable")) : Promise.resolve(null),
    );
    useSettingsStore.setState({ hideForFullscreen: false });
    render(<SettingsScreen />);
    await waitFor(() => expect(invoke).toHaveBeenCalledWith("get_fullscreen_hiding"));
    fireEvent.click(hiding());
    expect(store().hideForFullscreen).toBe(true);
    expect(hiding().getAttribute("aria-checked")).toBe("true");
  });
});
