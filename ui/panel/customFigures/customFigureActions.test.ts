// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { deleteCustomFigure, exportCustomFigure } from "./customFigureActions";
import { catalogue, displayFigureFromCustomRecord, type CustomFigureRecord } from "../../catalogue";
import { invoke, saveFileDialog } from "../../platform";
import { useCustomFigureStore, useSettingsStore } from "../../state";
import { initialSettingsState } from "../../state/settingsStore";
import { texts } from "../../text";

vi.mock("../../platform", () => ({ invoke: vi.fn(), listen: vi.fn(), saveFileDialog: vi.fn() }));

const t = texts("en");
const invokeMock = vi.mocked(invoke);
const record: CustomFigureRecord = {
  schemaVersion: 1,
  id: "user-6f1c2a52-8f9e-4a43-9c55-0b7d2f1e9a10",
  name: "a/b:c",
  description: "",
  sourceFileName: "abc.glb",
  bytes: 1024,
  sha256: "0".repeat(64),
  importedAt: "2026-12-01T10:00:00Z",
  updatedAt: "2026-12-01T10:00:00Z",
  displayConfig: {},
};

/** The core's answers: the list holds `listed`; `failing` commands reject with their text. */
function core(listed: CustomFigureRecord[], failing: Record<string, string> = {}) {
  invokeMock.mockImplementation(async (command) => {
    if (command in failing) throw failing[command];
    return command === "list_custom_figures" ? listed : null;
  });
}
const calls = (command: string) => invokeMock.mock.calls.filter(([name]) => name === command).map(([, args]) => args);

beforeEach(() => {
  invokeMock.mockReset();
  catalogue.setCustomFigures([record]);
  useCustomFigureStore.setState({ figures: [record], status: "ready", error: null, notice: null });
  useSettingsStore.setState(initialSettingsState());
});
afterEach(() => vi.restoreAllMocks());

describe("exporting a figure", () => {
  it("proposes the name with the characters file systems refuse replaced, and appends the extension to the chosen path", async () => {
    core([record]);
    vi.mocked(saveFileDialog).mockResolvedValue("C:\\x\\pack");
    const outcome = await exportCustomFigure(record, t);
    expect(saveFileDialog).toHaveBeenCalledWith({
      title: "Export Package",
      defaultPath: "a-b-c.tessofigure",
      filters: [{ name: "Lumora3D Figure", extensions: ["tessofigure"] }],
    });
    expect(calls("export_custom_figure_package")).toEqual([{ id: record.id, destinationPath: "C:\\x\\pack.tessofigure" }]);
    expect(outcome).toEqual({ kind: "done", text: "Exported to C:\\x\\pack.tessofigure" });
  });

  it("does nothing when the user cancels the dialog", async () => {
    core([record]);
    vi.mocked(saveFileDialog).mockResolvedValue(null);
    expect(await exportCustomFigure(record, t)).toBeNull();
    expect(calls("export_custom_figure_package")).toEqual([]);
  });

  it("says why the package was not written", async () => {
    core([record], { export_custom_figure_package: "Permission denied" });
    vi.mocked(saveFileDialog).mockResolvedValue("/read-only/pack.tessofigure");
    expect(await exportCustomFigure(record, t)).toEqual({ kind: "failed", text: "The package was not exported: Permission denied" });
  });
});

describe("deleting a figure", () => {
  it("asks first with the figure's name, and a refusal changes nothing", async () => {
    core([]);
    const confirm = vi.spyOn(window, "confirm").mockReturnValue(false);
    expect(await deleteCustomFigure(record, t)).toBeNull();
    expect(confirm).toHaveBeenCalledWith("Delete “a/b:c”? This removes Lumora3D's saved model copy.");
    expect(invokeMock).not.toHaveBeenCalled();
  });

  it("returns the display to the default figure with a notice when it showed the deleted one, and an emptied showcase to its default members", async () => {
    useSettingsStore.setState({ currentPet: displayFigureFromCustomRecord(record), showcasePetIds: [record.id] });
    core([]);
    vi.spyOn(window, "confirm").mockReturnValue(true);
    await deleteCustomFigure(record, t);
    expect(calls("delete_custom_figure")).toEqual([{ id: record.id }]);
    expect(useCustomFigureStore.getState().figures).toEqual([]);
    expect(useSettingsStore.getState().currentPet.id).toBe(catalogue.defaultFigure().id);
    expect(useCustomFigureStore.getState().notice).toBe(t.customFigures.deletedActiveFallback);
    expect(useSettingsStore.getState().showcasePetIds).toEqual(catalogue.defaultShowcaseFigureIds);
  });

  it("leaves another figure on display and the showcase's other members where they are", async () => {
    const others = catalogue.defaultShowcaseFigureIds.slice(0, 2);
    useSettingsStore.setState({ showcasePetIds: [others[0]!, record.id, others[1]!] });
    const shown = useSettingsStore.getState().currentPet;
    core([]);
    vi.spyOn(window, "confirm").mockReturnValue(true);
    await deleteCustomFigure(record, t);
    expect(useSettingsStore.getState().currentPet).toEqual(shown);
    expect(useCustomFigureStore.getState().notice).toBeNull();
    expect(useSettingsStore.getState().showcasePetIds).toEqual(others);
  });

  it("keeps the showcase's other custom figures when the list cannot be read again", async () => {
    const other = { ...record, id: "user-0a1b2c3d-4e5f-4061-8273-9a8b7c6d5e4f", name: "Other" };
    catalogue.setCustomFigures([record, other]);
    useSettingsStore.setState({ showcasePetIds: [record.id, other.id] });
    core([other], { list_custom_figures: "disk unreadable" });
    vi.spyOn(window, "confirm").mockReturnValue(true);
    await deleteCustomFigure(record, t);
    expect(useSettingsStore.getState().showcasePetIds).toEqual([other.id]);
  });

  it("says why a figure could not be deleted and keeps it", async () => {
    useSettingsStore.setState({ currentPet: displayFigureFromCustomRecord(record) });
    core([record], { delete_custom_figure: "Figure is in use" });
    vi.spyOn(window, "confirm").mockReturnValue(true);
    expect(await deleteCustomFigure(record, t)).toEqual({ kind: "failed", text: "The figure was not deleted: Figure is in use" });
    expect(useSettingsStore.getState().currentPet.id).toBe(record.id);
  });
});
