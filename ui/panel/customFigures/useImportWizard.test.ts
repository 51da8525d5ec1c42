// @vitest-environment jsdom
import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { MAX_MODEL_BYTES, type GlbInspection, type PreparedImport } from "./importWizardState";
import { useImportWizard } from "./useImportWizard";
import { fileUploader, invoke, openFileDialog, type FileUploader, type UploadOptions } from "../../platform";
import { logger } from "../../shared/logger";
import { useCustomFigureStore } from "../../state";
import { customFiguresEn } from "../../text/customFigures";

vi.mock("../../platform", () => ({
  invoke: vi.fn(),
  listen: vi.fn(),
  openFileDialog: vi.fn(),
  fileUploader: vi.fn(() => null),
  UPLOAD_ABORTED: "aborted",
  UPLOAD_CUT_ERROR: "cut",
}));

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
  await act(() => hook.result.current.choose("Choose GLB or VRM File"));
  await act(() => hook.result.current.copyAndPreview());
  return hook;
}

beforeEach(() => {
  invokeMock.mockReset();
  vi.mocked(fileUploader).mockReturnValue(null);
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
      title: "Choose GLB or VRM File",
      filters: [{ name: "glTF Binary / VRM", extensions: ["glb", "vrm"] }],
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
    await act(() => result.current.choose("Choose GLB or VRM File"));
    expect(result.current.state.step).toBe("select");
    expect(invokeMock).not.toHaveBeenCalled();
  });

  it("copies a file over 150 MiB only once the user confirmed", async () => {
    core({ inspect_custom_model_source: { ...ready, bytes: 157286401 }, import_custom_model: prepared });
    vi.mocked(openFileDialog).mockResolvedValue("/big.glb");
    const { result } = renderHook(() => useImportWizard());
    await act(() => result.current.choose("Choose GLB or VRM File"));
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
    await act(() => result.current.choose("Choose GLB or VRM File"));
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

describe("the import wizard in the browser shell", () => {
  // The settings store starts in English.
  const t = customFiguresEn.customFigures;
  const picked = new File([new Uint8Array(16)], "Dragon.glb");
  const uploaded = { ...prepared, sourceFileName: "Dragon.glb", inspection: ready };

  /** An uploader whose answers the test gives, each send with the file and options it was given. */
  function browserUploader() {
    const sends: { file: File; options: UploadOptions | undefined; answer: (value: unknown) => void; refuse: (error: unknown) => void }[] = [];
    const uploader: FileUploader = {
      uploadModel: (file, options) => new Promise((answer, refuse) => sends.push({ file, options, answer, refuse })),
      uploadMotion: () => Promise.reject(new Error("the import wizard sends no motion")),
    };
    vi.mocked(fileUploader).mockReturnValue(uploader);
    const sent = (index: number) => {
      const send = sends[index];
      if (send === undefined) throw new Error(`upload ${index} was never sent`);
      return send;
    };
    return { sends, sent };
  }

  it("sends the picked file, shows its inspection and previews the copy without copying again", async () => {
    core({});
    const { sends, sent } = browserUploader();
    const { result } = renderHook(() => useImportWizard());
    expect(result.current.picksFileInPage).toBe(true);
    let sending: Promise<void> = Promise.resolve();
    act(() => {
      sending = result.current.upload(picked);
    });
    expect(result.current.busy).toBe("uploading");
    act(() => sent(0).options?.onProgress?.({ sentBytes: 4, totalBytes: 16 }));
    expect(result.current.sentShare).toBe(0.25);
    sent(0).answer(uploaded);
    await act(() => sending);
    expect(sent(0).file).toBe(picked);
    expect(result.current.fields.name).toBe("Dragon");
    expect(result.current.state).toMatchObject({ step: "inspect", sourcePath: "Dragon.glb", inspection: ready, prepared: null });
    await act(() => result.current.copyAndPreview());
    expect(result.current.state).toMatchObject({ step: "preview", prepared: uploaded });
    expect(invokeMock).not.toHaveBeenCalled();
  });

  it("shows why a blocked file cannot be imported, with nothing to give back", async () => {
    core({});
    const { sends, sent } = browserUploader();
    const blocked: GlbInspection = { ...ready, classification: "invalid", counts: null, errors: ["Not a GLB file"] };
    const { result, unmount } = renderHook(() => useImportWizard());
    const sending = result.current.upload(picked);
    sent(0).answer({ operationId: null, inspection: blocked });
    await act(() => sending);
    expect(result.current.state).toMatchObject({ step: "inspect", inspection: blocked, staged: null });
    unmount();
    expect(calls("cancel_custom_model_import")).toEqual([]);
  });

  it.each([
    ["cut off", "cut", t.sendingCut],
    ["refused by the core", "Select a .glb file", "Select a .glb file"],
  ])("shows one text when the sending is %s", async (_case, error, shown) => {
    const { sends, sent } = browserUploader();
    const { result } = renderHook(() => useImportWizard());
    const sending = result.current.upload(picked);
    sent(0).refuse(error);
    await act(() => sending);
    expect(result.current.state).toMatchObject({ step: "error", error: shown });
  });

  it("does not send a file larger than the core takes", async () => {
    const { sends, sent } = browserUploader();
    const { result } = renderHook(() => useImportWizard());
    const huge = new File([], "Huge.glb");
    Object.defineProperty(huge, "size", { value: MAX_MODEL_BYTES + 1 });
    await act(() => result.current.upload(huge));
    expect(sends).toEqual([]);
    expect(result.current.state).toMatchObject({ step: "error", error: t.fileTooLarge });
  });

  it("aborts the sending when closed, and gives back a copy that arrives anyway", async () => {
    core({});
    const { sends, sent } = browserUploader();
    const { result, unmount } = renderHook(() => useImportWizard());
    const sending = result.current.upload(picked);
    unmount();
    expect(sent(0).options?.signal?.aborted).toBe(true);
    sent(0).answer(uploaded);
    await sending;
    expect(calls("cancel_custom_model_import")).toEqual([{ operationId: prepared.operationId }]);
  });

  it("gives back the copy of a file it no longer wants when another is picked", async () => {
    core({});
    const { sends, sent } = browserUploader();
    const { result } = renderHook(() => useImportWizard());
    const first = result.current.upload(picked);
    sent(0).answer(uploaded);
    await act(() => first);
    let second: Promise<void> = Promise.resolve();
    act(() => {
      second = result.current.upload(new File([], "Other.glb"));
    });
    expect(calls("cancel_custom_model_import")).toEqual([{ operationId: prepared.operationId }]);
    sent(1).refuse("aborted");
    await act(() => second);
  });
});
