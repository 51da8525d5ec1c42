// What a custom figure's card buttons do besides showing it: show its folder, export it as a
// package, delete it. Each resolves with what the section should tell the user, if anything;
// a failure becomes a sentence in the user's language rather than passing unseen.

import { DIALOG_FILTERS } from "./dialogFilters";
import { packageFileName, withPackageExtension } from "./fileNames";
import { catalogue, type CustomFigureRecord } from "../../catalogue";
import { invoke, saveFileDialog } from "../../platform";
import { errorMessageOf } from "../../shared/errorMessage";
import { useCustomFigureStore, useSettingsStore } from "../../state";
import { fillText, type TextTable } from "../../text";

export interface ActionOutcome {
  kind: "done" | "failed";
  text: string;
}

function failure(template: string, error: unknown): ActionOutcome {
  return { kind: "failed", text: fillText(template, { message: errorMessageOf(error) }) };
}

export async function revealCustomFigure(record: CustomFigureRecord, t: TextTable): Promise<ActionOutcome | null> {
  try {
    await invoke("reveal_custom_figure", { id: record.id });
    return null;
  } catch (error) {
    return failure(t.customFigures.revealFailed, error);
  }
}

/** Asks where to write the package (the figure's name proposed); nothing happens when the user cancels. */
export async function exportCustomFigure(record: CustomFigureRecord, t: TextTable): Promise<ActionOutcome | null> {
  try {
    const chosen = await saveFileDialog({
      title: t.customFigures.export,
      defaultPath: packageFileName(record.name),
      filters: [DIALOG_FILTERS.package],
    });
    if (chosen === null) return null;
    const destinationPath = withPackageExtension(chosen);
    await invoke("export_custom_figure_package", { id: record.id, destinationPath });
    return { kind: "done", text: fillText(t.customFigures.exported, { path: destinationPath }) };
  } catch (error) {
    return failure(t.customFigures.exportFailed, error);
  }
}

/**
 * Deletes the figure once the user agrees. The display falls back to the default figure when it
 * showed this one, and the showcase lets it go (an emptied showcase takes its default members).
 */
export async function deleteCustomFigure(record: CustomFigureRecord, t: TextTable): Promise<ActionOutcome | null> {
  if (!window.confirm(fillText(t.customFigures.deleteConfirmation, { name: record.name }))) return null;
  try {
    await invoke("delete_custom_figure", { id: record.id });
  } catch (error) {
    return failure(t.customFigures.deleteFailed, error);
  }
  // The showcase is updated while the catalogue still knows its other members: a list that failed
  // to load would leave them all unknown.
  const settings = useSettingsStore.getState();
  const members = settings.showcasePetIds;
  if (members.includes(record.id)) settings.setShowcasePetIds(members.filter((id) => id !== record.id));
  const figures = useCustomFigureStore.getState();
  if (settings.currentPet.id === record.id) {
    settings.setCurrentPet(catalogue.defaultFigure());
    figures.setNotice(t.customFigures.deletedActiveFallback);
  }
  await figures.refresh();
  return null;
}
