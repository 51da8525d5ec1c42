// The edit dialog's work: read the stored model's details when it opens, add a motion (from the
// desktop's dialog, or sent from the page's picker in the browser shell), remove one, and save the
// name, description and chosen roles. A failed save keeps the dialog open with the core's text.

import { useEffect, useReducer, useRef, useState } from "react";
import { DIALOG_FILTERS } from "./dialogFilters";
import { editFigureReducer, initialEditState, metadataUpdate } from "./editFigureState";
import type { MotionRole } from "./motionChoices";
import { MAX_MOTION_BYTES, MOTION_TOO_LARGE } from "./motionRefusalText";
import type { FigureDetails } from "./vrmFacts";
import type { CustomFigureRecord } from "../../catalogue";
import { fileUploader, invoke, openFileDialog, UPLOAD_ABORTED } from "../../platform";
import { errorMessageOf } from "../../shared/errorMessage";
import { useCustomFigureStore } from "../../state";

export function useEditFigure(record: CustomFigureRecord, onClose: () => void) {
  const uploader = fileUploader();
  const [name, setName] = useState(record.name);
  const [description, setDescription] = useState(record.description);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [state, dispatch] = useReducer(editFigureReducer, record, initialEditState);
  const sending = useRef<AbortController | null>(null);

  useEffect(() => {
    let open = true;
    invoke<FigureDetails>("get_custom_figure_details", { id: record.id }).then(
      (details) => open && dispatch({ type: "detailsRead", details }),
      (failure: unknown) => open && dispatch({ type: "detailsFailed", error: errorMessageOf(failure) }),
    );
    return () => {
      open = false;
      sending.current?.abort();
    };
  }, [record.id]);

  /** Runs one change of the motions; the core answers the figure's record as it now is. */
  const changeMotions = async (busy: "adding" | "removing", change: () => Promise<CustomFigureRecord | null>) => {
    if (state.motionBusy !== null) return;
    dispatch({ type: "motionStarted", busy });
    try {
      const updated = await change();
      if (updated === null) {
        dispatch({ type: "motionSettled" });
        return;
      }
      dispatch({ type: "motionsChanged", record: updated });
      void useCustomFigureStore.getState().refresh();
    } catch (failure) {
      if (failure === UPLOAD_ABORTED) return;
      dispatch({ type: "motionFailed", error: errorMessageOf(failure) });
    }
  };

  /** Asks for a VRM Animation file in the desktop's own dialog, titled `title`; cancelling changes nothing. */
  const addFromDialog = (title: string) =>
    changeMotions("adding", async () => {
      const path = await openFileDialog({ title, filters: [DIALOG_FILTERS.motion], multiple: false, directory: false });
      return path === null ? null : invoke<CustomFigureRecord>("add_custom_figure_motion", { id: record.id, path });
    });

  /** Sends a file the browser's picker gave; one the core would refuse for its size is not sent. */
  const addPicked = (file: File) =>
    changeMotions("adding", async () => {
      if (uploader === null) return null;
      if (file.size > MAX_MOTION_BYTES) throw MOTION_TOO_LARGE;
      const controller = new AbortController();
      sending.current = controller;
      try {
        return (await uploader.uploadMotion(record.id, file, { signal: controller.signal })) as CustomFigureRecord;
      } finally {
        sending.current = null;
      }
    });

  const remove = (motionId: string) =>
    changeMotions("removing", () => invoke<CustomFigureRecord>("remove_custom_figure_motion", { id: record.id, motionId }));

  const save = async () => {
    setSaving(true);
    try {
      await invoke("update_custom_figure_metadata", metadataUpdate(record, name, description, state));
    } catch (failure) {
      setError(errorMessageOf(failure));
      setSaving(false);
      return;
    }
    await useCustomFigureStore.getState().refresh();
    onClose();
  };

  return {
    fields: { name, setName, description, setDescription },
    state,
    chooseRole: (role: MotionRole, value: string | null) => dispatch({ type: "roleChosen", role, value }),
    /** The motion file comes from the browser's own picker (the browser shell) rather than the shell's dialog. */
    picksFileInPage: uploader !== null,
    addFromDialog,
    addPicked,
    remove,
    saving,
    error,
    save,
  };
}

export type EditFigureModel = ReturnType<typeof useEditFigure>;
