import { beforeEach, describe, expect, it, vi } from "vitest";
import { showDisplayWindow } from "./displayWindow";
import { exitApplication, showShowcase } from "./headerActions";
import { showCatalogueFigure } from "./library/figureActions";
import { usePanelStore } from "./panelStore";
import { catalogue } from "../catalogue";
import { hideWindow, invoke } from "../platform";
import { useSettingsStore } from "../state";
import { initialSettingsState } from "../state/settingsStore";
import { logger } from "../shared/logger";

vi.mock("../platform", () => ({ invoke: vi.fn(), listen: vi.fn(), hideWindow: vi.fn(() => Promise.resolve()) }));

const invokeMock = vi.mocked(invoke);

/** Answers each command from the table; a function entry may throw to fail it. */
function answer(replies: Record<string, () => unknown>) {
  invokeMock.mockImplementation((command) => {
    const reply = replies[command];
    return reply === undefined ? Promise.resolve(null) : Promise.resolve().then(reply);
  });
}

const commands = () => invokeMock.mock.calls.map(([command]) => command);

beforeEach(() => {
  invokeMock.mockReset();
  vi.mocked(hideWindow).mockClear();
  vi.restoreAllMocks();
  useSettingsStore.setState(initialSettingsState());
  usePanelStore.setState({ section: "collection" });
});

describe("showing the display window", () => {
  it("saves the settings before asking for the window", async () => {
    answer({ show_pet_window: () => ({ visible: true }) });
    const warn = vi.spyOn(logger, "warn");
    await showDisplayWindow();
    expect(commands()).toEqual(["save_app_settings", "show_pet_window"]);
    expect(invokeMock).toHaveBeenLastCalledWith("show_pet_window", { hideMain: false });
    expect(warn).not.toHaveBeenCalled();
  });

  it.each([
    { name: "not visible", reply: { visible: false } },
    { name: "no record", reply: null },
  ])("warns when the window reports $name", async ({ reply }) => {
    answer({ show_pet_window: () => reply });
    const warn = vi.spyOn(logger, "warn").mockImplementation(() => {});
    await showDisplayWindow();
    expect(warn).toHaveBeenCalledWith("Display window did not report visible after show command", reply);
  });

  it("logs a refused command without throwing", async () => {
    answer({
      show_pet_window: () => {
        throw "Pet window not found";
      },
    });
    const error = vi.spyOn(logger, "error").mockImplementation(() => {});
    const warn = vi.spyOn(logger, "warn").mockImplementation(() => {});
    await expect(showDisplayWindow(true)).resolves.toBeUndefined();
    expect(error).toHaveBeenCalledWith("Failed to show display window", "Pet window not found");
    expect(warn).toHaveBeenCalledWith("Display window show failed; user may need to restart the app");
  });
});

describe("header actions", () => {
  it("a showcase of one figure is refilled with the default six before it is shown", async () => {
    answer({ show_pet_window: () => ({ visible: true }) });
    useSettingsStore.getState().setShowcasePetIds([catalogue.defaultShowcaseFigureIds[0]!]);
    await showShowcase();
    const state = useSettingsStore.getState();
    expect(state.showcasePetIds).toEqual(catalogue.defaultShowcaseFigureIds);
    expect(state.displayMode).toBe("showcase");
    expect(usePanelStore.getState().section).toBe("home");
    expect(commands()).toContain("show_pet_window");
  });

  it("exit saves first, and hides the panel when the core cannot end the program", async () => {
    answer({
      exit_app: () => {
        throw "no window system";
      },
    });
    const error = vi.spyOn(logger, "error").mockImplementation(() => {});
    await exitApplication();
    expect(commands()).toEqual(["save_app_settings", "exit_app"]);
    expect(error).toHaveBeenCalledWith("Failed to close app windows", "no window system");
    expect(hideWindow).toHaveBeenCalled();
  });
});

describe("showing a catalogue figure", () => {
  const downloadable = catalogue.figures.find((figure) => figure.delivery === "downloadable")!;
  const builtIn = catalogue.figures.find((figure) => figure.delivery === "bundled")!;

  it.each([
    { name: "a downloaded figure is drawn from the cache", figure: downloadable, local: () => "/data/models/x/model.glb", path: "/data/models/x/model.glb" },
    {
      name: "a failed lookup falls back to the catalogue path",
      figure: downloadable,
      local: () => {
        throw "gone";
      },
      path: downloadable.model_path,
    },
    { name: "no cached copy falls back to the catalogue path", figure: downloadable, local: () => null, path: downloadable.model_path },
    { name: "a built-in figure keeps its catalogue path", figure: builtIn, local: () => "/elsewhere.glb", path: builtIn.model_path },
  ])("$name", async ({ figure, local, path }) => {
    answer({ get_local_model_path: local, show_pet_window: () => ({ visible: true }) });
    await showCatalogueFigure(figure, "en");
    const current = useSettingsStore.getState().currentPet;
    expect(current.id).toBe(figure.id);
    expect(current.modelPath).toBe(path);
    expect(useSettingsStore.getState().displayMode).toBe("single");
    expect(commands().at(-1)).toBe("show_pet_window");
    expect(commands().includes("get_local_model_path")).toBe(figure.delivery !== "bundled");
  });

  it("takes the name and description in the interface language", async () => {
    answer({ show_pet_window: () => ({ visible: true }) });
    await showCatalogueFigure(catalogue.figureById("tesso1")!, "en");
    expect(useSettingsStore.getState().currentPet).toMatchObject({ id: "tesso1", name: "Classic Tesso" });
  });
});
