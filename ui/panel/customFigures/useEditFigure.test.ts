// @vitest-environment jsdom
import { act, cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { MAX_MOTION_BYTES } from "./motionRefusalText";
import { useEditFigure } from "./useEditFigure";
import { avatarDetails, avatarRecord, wave } from "./editFigureFixtures";
import { fileUploader, invoke, openFileDialog, type FileUploader } from "../../platform";
import { useCustomFigureStore } from "../../state";

vi.mock("../../platform", () => ({
  invoke: vi.fn(),
  listen: vi.fn(),
  openFileDialog: vi.fn(),
  fileUploader: vi.fn(() => null),
  UPLOAD_ABORTED: "aborted",
  UPLOAD_CUT_ERROR: "cut",
}));

const invokeMock = vi.mocked(invoke);
const record = avatarRecord();
const details = avatarDetails([]);

/** The core's answers by command; a string answer is thrown as the command's failure. */
function core(answers: Record<string, unknown>) {
  invokeMock.mockImplementation(async (command) => {
    const answer = answers[command];
    if (typeof answer === "string") throw answer;
    return answer ?? null;
  });
}
const calls = (command: string) => invokeMock.mock.calls.filter(([name]) => name === command).map(([, args]) => args);

async function openDialog(answers: Record<string, unknown> = {}) {
  core({ get_custom_figure_details: details, list_custom_figures: [], ...answers });
  const onClose = vi.fn();
  const hook = renderHook(() => useEditFigure(record, onClose));
  await waitFor(() => expect(hook.result.current.state.details.status).not.toBe("loading"));
  return { ...hook, onClose };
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

describe("the edit dialog", () => {
  it("reads the stored model's details for the figure it opened", async () => {
    const { result } = await openDialog();
    expect(calls("get_custom_figure_details")).toEqual([{ id: record.id }]);
    expect(result.current.state.details).toEqual({ status: "ready", details });
  });

  it("adds the motion chosen in the desktop's dialog and shows the record the core answers", async () => {
    vi.mocked(openFileDialog).mockResolvedValue("/home/me/wave.vrma");
    const { result } = await openDialog({ add_custom_figure_motion: { ...record, motions: [wave] } });
    await act(() => result.current.addFromDialog("Add Motion…"));
    expect(openFileDialog).toHaveBeenCalledWith({ title: "Add Motion…", filters: [{ name: "VRM Animation", extensions: ["vrma"] }], multiple: false, directory: false });
    expect(calls("add_custom_figure_motion")).toEqual([{ id: record.id, path: "/home/me/wave.vrma" }]);
    expect(result.current.state.motions).toEqual([wave]);
  });

  it("changes nothing when the desktop's dialog is cancelled", async () => {
    vi.mocked(openFileDialog).mockResolvedValue(null);
    const { result } = await openDialog();
    await act(() => result.current.addFromDialog("Add Motion…"));
    expect(calls("add_custom_figure_motion")).toEqual([]);
    expect(result.current.state).toMatchObject({ motionBusy: null, motionError: null });
  });

  it("keeps the core's refusal of a motion to show it", async () => {
    vi.mocked(openFileDialog).mockResolvedValue("/home/me/plain.glb");
    const { result } = await openDialog({ add_custom_figure_motion: "The motion is not a VRM animation (.vrma)" });
    await act(() => result.current.addFromDialog("Add Motion…"));
    expect(result.current.state.motionError).toBe("The motion is not a VRM animation (.vrma)");
  });

  it("sends a motion picked in the page to the figure, and refuses one above 16 MiB without sending it", async () => {
    const uploadMotion = vi.fn<FileUploader["uploadMotion"]>(() => Promise.resolve({ ...record, motions: [wave] }));
    vi.mocked(fileUploader).mockReturnValue({ uploadModel: vi.fn(), uploadMotion });
    const { result } = await openDialog();
    expect(result.current.picksFileInPage).toBe(true);

    const large = new File([new Uint8Array(8)], "long.vrma");
    Object.defineProperty(large, "size", { value: MAX_MOTION_BYTES + 1 });
    await act(() => result.current.addPicked(large));
    expect(uploadMotion).not.toHaveBeenCalled();
    expect(result.current.state.motionError).toBe("The motion is larger than 16 MiB");

    const picked = new File([new Uint8Array(8)], "wave.vrma");
    await act(() => result.current.addPicked(picked));
    expect(uploadMotion).toHaveBeenCalledWith(record.id, picked, expect.objectContaining({ signal: expect.any(AbortSignal) }));
    expect(result.current.state).toMatchObject({ motions: [wave], motionError: null });
  });

  it("removes a motion through the core", async () => {
    const { result } = await openDialog({ remove_custom_figure_motion: { ...record, motions: [] } });
    await act(() => result.current.remove(wave.id));
    expect(calls("remove_custom_figure_motion")).toEqual([{ id: record.id, motionId: wave.id }]);
  });

  it("stays open with the core's text when the save fails, and closes once it succeeds", async () => {
    const { result, onClose } = await openDialog({ update_custom_figure_metadata: "The figure's folder is not writable" });
    act(() => result.current.chooseRole("idle", `motion:${wave.id}`));
    await act(() => result.current.save());
    expect(result.current.error).toBe("The figure's folder is not writable");
    expect(onClose).not.toHaveBeenCalled();
    expect(calls("update_custom_figure_metadata")).toEqual([
      { id: record.id, name: "Lumi", description: "", displayConfig: record.displayConfig, animations: { idle: `motion:${wave.id}`, react: null } },
    ]);

    core({ update_custom_figure_metadata: record, list_custom_figures: [] });
    await act(() => result.current.save());
    expect(onClose).toHaveBeenCalledOnce();
  });
});
