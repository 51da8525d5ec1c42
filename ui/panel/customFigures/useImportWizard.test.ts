// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { GlbInspection, PreparedImport } from "./importWizardState";
import { useImportWizard } from "./useImportWizard";
import { invoke, openFileDialog } from "../../platform";
import { logger } from "../../shared/logger";
import { useCustomFigureStore } from "../../state";

vi.mock("../../platform", () => ({ invoke: vi.fn(), listen: vi.fn(), openFileDialog: vi.fn() }));

const invokeMock = vi.mocked(invoke);
const ready: GlbInspection = { classification: "ready", bytes: 4096, counts: { meshes: 2, triangles: 900 }, warnings: [], errors: [] };
const prepared: PreparedImport = { operationId: "9b1f3c4e-0d7a-4f57-8d61-2a3b4c5d6e7f", stagingModelPath: "/staging/model.glb" };
const saved = { id: "user-1b2c3d4e-5f60-4718-9a2b-3c4d5e6f7a8b", name: "Dragon" };

/** The core's answers by command; a string answer is thrown as the command's failure. */
function core(answers: Record<string, unknown>) {
  invokeMock.mockImplementation(async (command) => {
    const answer = answers[command];
    if (typeof answer === "string") throw answer;
    return answer ?? null;
  });
}
const calls = (command: string) => invokeMock.mock.calls.filter(([name]) => name === command).map(([, args]) => args);

async function wizardWithCopy(answers: Record<string, unknown> = {}) {
  core({ inspect_custom_model_source: ready, import_custom_model: prepared, save_custom_figure_metadata: saved, list_custom_figures: [], ...answers });
  vi.mocked(openFileDialog).mockResolvedValue("/home/me/models/Dragon.GLB");
  const hook = renderHook(() => useImportWizard());
  await act(() => hook.result.current.choose("Choose GLB File"));
  await act(() => hook.result.current.copyAndPreview());
  return hook;
}

beforeEach(() => {
  invokeMock.mockReset();
  useCustomFigureStore.setState({ figures: [], status: "ready", error: null, notice: null });
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe("the import wizard", () => {
  it("inspects the chosen file, proposes its name and copies it for the preview", async () => {
    const { result } = await wizardWithCopy();
    expect(openFileDialog).toHaveBeenCalledWith({
      title: "Choose GLB File",
      filters: [{ name: "glTF Binary", extensions: ["glb"] }],
      multiple: false,
      directory: false,
    });
    expect(calls("inspect_custom_model_source")).toEqual([{ sourcePath: "/home/me/models/Dragon.GLB" }]);
    expect(result.current.fields.name).toBe("Dragon");
    expect(result.current.state).toMatchObject({ step: "preview", inspection: ready, prepared });
  });

  it("changes nothing when the dialog is cancelled", async () => {
    vi.mocked(openFileDialog).mockResolvedValue(null);
    const { result } = renderHook(() => useImportWizard());
    await act(() => result.current.choose("Choose GLB File"));
    expect(result.current.state.step).toBe("select");
    expect(invokeMock).not.toHaveBeenCalled();
  });

  it("copies a file over 150 MiB only once the user confirmed", async () => {
    core({ inspect_custom_model_source: { ...ready, bytes: 157286401 }, import_custom_model: prepared });
    vi.mocked(openFileDialog).mockResolvedValue("/big.glb");
    const { result } = renderHook(() => useImportWizard());
    await act(() => result.current.choose("Choose GLB File"));
    await act(() => result.current.copyAndPreview());
    expect(calls("import_custom_model")).toEqual([]);
    act(() => result.current.largeFile.setConfirmed(true));
    await act(() => result.current.copyAndPreview());
    expect(calls("import_custom_model")).toEqual([{ sourcePath: "/big.glb" }]);
  });

  it("saves the figure with the preview's picture, then lists it", async () => {
    const { result } = await wizardWithCopy({ list_custom_figures: [saved] });
    act(() => result.current.preview.onCapture(async () => new Uint8Array([137, 80, 78, 71])));
    act(() => result.current.fields.setName("Red Dragon"));
    await act(() => result.current.save());
    expect(calls("save_custom_figure_metadata")).toEqual([
      { operationId: prepared.operationId, name: "Red Dragon", description: "", displayConfig: expect.objectContaining({ display_scale: 1, material_finish: "original" }) },
    ]);
    expect(calls("save_custom_figure_thumbnail")).toEqual([{ id: saved.id, data: [137, 80, 78, 71] }]);
    expect(result.current.state.step).toBe("done");
    await vi.waitFor(() => expect(useCustomFigureStore.getState().figures).toEqual([saved]));
  });

  it("saves the figure without a picture when the capture fails", async () => {
    const warn = vi.spyOn(logger, "warn").mockImplementation(() => {});
    const { result } = await wizardWithCopy();
    act(() => result.current.preview.onCapture(() => Promise.reject(new Error("Could not capture preview thumbnail"))));
    await act(() => result.current.save());
    expect(calls("save_custom_figure_thumbnail")).toEqual([]);
    expect(warn).toHaveBeenCalled();
    expect(result.current.state.step).toBe("done");
  });

  it("shows a failed save and keeps the staged copy for another try", async () => {
    const { result } = await wizardWithCopy({ save_custom_figure_metadata: "Name must be at most 80 characters" });
    await act(() => result.current.save());
    expect(result.current.state).toMatchObject({ step: "error", error: "Name must be at most 80 characters", prepared });
    expect(calls("cancel_custom_model_import")).toEqual([]);
  });

  it.each([
    ["after the copy", async () => wizardWithCopy(), [{ operationId: prepared.operationId }]],
    ["after a failed save", async () => {
      const hook = await wizardWithCopy({ save_custom_figure_metadata: "disk full" });
      await act(() => hook.result.current.save());
      return hook;
    }, [{ operationId: prepared.operationId }]],
    ["after the save", async () => {
      const hook = await wizardWithCopy();
      await act(() => hook.result.current.save());
      return hook;
    }, []],
  ])("closed %s, it gives back only a copy that was never saved", async (_when, open, cancels) => {
    const { unmount } = await open();
    unmount();
    expect(calls("cancel_custom_model_import")).toEqual(cancels);
  });

  it("gives back a copy that arrives after the wizard was closed", async () => {
    let finishCopy: (copy: PreparedImport) => void = () => {};
    invokeMock.mockImplementation(async (command) => {
      if (command === "inspect_custom_model_source") return ready;
      if (command === "import_custom_model") return new Promise((resolve) => (finishCopy = resolve));
      return null;
    });
    vi.mocked(openFileDialog).mockResolvedValue("/a.glb");
    const { result, unmount } = renderHook(() => useImportWizard());
    await act(() => result.current.choose("Choose GLB File"));
    let copying: Promise<void> = Promise.resolve();
    act(() => {
      copying = result.current.copyAndPreview();
    });
    unmount();
    finishCopy(prepared);
    await copying;
    expect(calls("cancel_custom_model_import")).toEqual([{ operationId: prepared.operationId }]);
  });
});
