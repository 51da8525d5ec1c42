// The import wizard's state and what its buttons do: choose a file (the core inspects it), copy it
// into staging for the preview, save it as a figure with a thumbnail taken from the preview, and
// close, which gives a staged copy that was never saved back to the core. In the browser shell the
// file comes from the browser's own picker and is sent to the core whole (copied and inspected as it
// arrives); closing the wizard meanwhile aborts the sending, which leaves nothing behind.

import { useEffect, useReducer, useRef, useState } from "react";
import { DIALOG_FILTERS } from "./dialogFilters";
import { proposedFigureName } from "./fileNames";
import {
  importWizardReducer,
  INITIAL_IMPORT_STATE,
  initialWorkingConfig,
  MAX_MODEL_BYTES,
  needsLargeFileConfirmation,
  stagedCopyOf,
  type GlbInspection,
  type ImportWizardState,
  type PreparedImport,
  type UploadedModel,
} from "./importWizardState";
import type { CustomFigureRecord, DisplayConfig } from "../../catalogue";
import { fileUploader, invoke, openFileDialog, UPLOAD_ABORTED, UPLOAD_CUT_ERROR } from "../../platform";
import { errorMessageOf } from "../../shared/errorMessage";
import { logger } from "../../shared/logger";
import { useCustomFigureStore } from "../../state";
import { useTexts } from "../useTexts";

export type PreviewCapture = () => Promise<Uint8Array>;

/** A copy the core still holds for the wizard: nothing saved it yet. */
function unsavedCopy(state: ImportWizardState): PreparedImport | null {
  return state.step === "saving" || state.step === "done" ? null : (state.prepared ?? state.staged);
}

function cancelImport({ operationId }: PreparedImport): void {
  invoke("cancel_custom_model_import", { operationId }).catch((error: unknown) => logger.warn("Failed to cancel the staged import", error));
}

export function useImportWizard() {
  const t = useTexts().customFigures;
  const uploader = fileUploader();
  const [state, dispatch] = useReducer(importWizardReducer, INITIAL_IMPORT_STATE);
  const [name, setName] = useState("");
  const [description, setDescription] = useState("");
  const [config, setConfig] = useState<DisplayConfig>(initialWorkingConfig);
  const [largeFileConfirmed, setLargeFileConfirmed] = useState(false);
  const [previewReady, setPreviewReady] = useState(false);
  /** What the core is doing for the wizard while the user waits. */
  const [busy, setBusy] = useState<"choosing" | "uploading" | "inspecting" | "copying" | null>(null);
  /** How much of a file picked in the browser has been sent, from 0 to 1. */
  const [sentShare, setSentShare] = useState(0);
  const sending = useRef<AbortController | null>(null);
  const capture = useRef<PreviewCapture | null>(null);

  // However the wizard goes away (its close button, or the section leaving), a copy it staged and
  // never saved is given back, also one that arrives after it went.
  const latest = useRef(state);
  latest.current = state;
  const closed = useRef(false);
  useEffect(() => {
    closed.current = false;
    return () => {
      closed.current = true;
      sending.current?.abort();
      const copy = unsavedCopy(latest.current);
      if (copy !== null) cancelImport(copy);
    };
  }, []);

  /** A new file is chosen: what the last one left staged goes back, and its settings start afresh. */
  const select = (path: string, proposedName: string) => {
    const copy = unsavedCopy(latest.current);
    if (copy !== null) cancelImport(copy);
    dispatch({ type: "selected", path });
    setLargeFileConfirmed(false);
    setPreviewReady(false);
    setName(proposedName);
  };

  /** Asks for a file in the desktop's own dialog, titled `title`. */
  const choose = async (title: string) => {
    if (busy !== null) return;
    setBusy("choosing");
    let path: string | null;
    try {
      path = await openFileDialog({ title, filters: [DIALOG_FILTERS.model], multiple: false, directory: false });
    } catch (error) {
      dispatch({ type: "failed", error: errorMessageOf(error) });
      setBusy(null);
      return;
    }
    if (path === null) {
      setBusy(null);
      return;
    }
    select(path, proposedFigureName(path));
    setBusy("inspecting");
    try {
      dispatch({ type: "inspected", inspection: await invoke<GlbInspection>("inspect_custom_model_source", { sourcePath: path }) });
    } catch (error) {
      dispatch({ type: "failed", error: errorMessageOf(error) });
    } finally {
      setBusy(null);
    }
  };

  /** Sends a file the browser's picker gave: the core copies and inspects it as it arrives. */
  const upload = async (file: File) => {
    if (uploader === null || busy !== null) return;
    select(file.name, proposedFigureName(file.name));
    if (file.size > MAX_MODEL_BYTES) {
      dispatch({ type: "failed", error: t.fileTooLarge });
      return;
    }
    const controller = new AbortController();
    sending.current = controller;
    setSentShare(0);
    setBusy("uploading");
    try {
      const uploaded = (await uploader.uploadModel(file, {
        signal: controller.signal,
        onProgress: ({ sentBytes, totalBytes }) => setSentShare(totalBytes > 0 ? sentBytes / totalBytes : 0),
      })) as UploadedModel;
      const staged = stagedCopyOf(uploaded);
      if (closed.current) {
        if (staged !== null) cancelImport(staged);
        return;
      }
      dispatch({ type: "inspected", inspection: uploaded.inspection, ...(staged !== null && { staged }) });
    } catch (error) {
      if (error === UPLOAD_ABORTED || closed.current) return;
      dispatch({ type: "failed", error: error === UPLOAD_CUT_ERROR ? t.sendingCut : errorMessageOf(error) });
    } finally {
      sending.current = null;
      setBusy(null);
    }
  };

  const copyAndPreview = async () => {
    const { sourcePath, inspection, staged } = state;
    if (sourcePath === null || inspection === null) return;
    if (busy !== null || (needsLargeFileConfirmation(inspection) && !largeFileConfirmed)) return;
    // Sent from the browser, the file was copied as it arrived.
    if (staged !== null) {
      dispatch({ type: "prepared", prepared: staged });
      return;
    }
    setBusy("copying");
    try {
      const prepared = await invoke<PreparedImport>("import_custom_model", { sourcePath });
      if (closed.current) cancelImport(prepared);
      else dispatch({ type: "prepared", prepared });
    } catch (error) {
      dispatch({ type: "failed", error: errorMessageOf(error) });
    } finally {
      setBusy(null);
    }
  };

  const save = async () => {
    const { prepared } = state;
    if (prepared === null) return;
    dispatch({ type: "saving" });
    let record: CustomFigureRecord;
    try {
      record = await invoke<CustomFigureRecord>("save_custom_figure_metadata", {
        operationId: prepared.operationId,
        name,
        description,
        displayConfig: config,
      });
    } catch (error) {
      if (closed.current) cancelImport(prepared);
      else dispatch({ type: "failed", error: errorMessageOf(error) });
      return;
    }
    // A figure without a thumbnail shows its letter tile, so a failed capture is only logged.
    if (capture.current !== null) {
      try {
        const png = await capture.current();
        await invoke("save_custom_figure_thumbnail", { id: record.id, data: Array.from(png) });
      } catch (error) {
        logger.warn("Failed to save the new figure's thumbnail", error);
      }
    }
    dispatch({ type: "done" });
    void useCustomFigureStore.getState().refresh();
  };

  /** Gives back the staged copy and starts again from the choice of a file (after a preview failed). */
  const startOver = () => {
    const copy = unsavedCopy(state);
    if (copy !== null) cancelImport(copy);
    setPreviewReady(false);
    capture.current = null;
    dispatch({ type: "reset" });
  };

  return {
    state,
    busy,
    /** The file comes from the browser's own picker (the browser shell) rather than the shell's dialog. */
    picksFileInPage: uploader !== null,
    sentShare,
    fields: { name, setName, description, setDescription, config, setConfig },
    largeFile: { confirmed: largeFileConfirmed, setConfirmed: setLargeFileConfirmed },
    preview: {
      ready: previewReady,
      onReady: () => setPreviewReady(true),
      // A preview that broke offers neither a save nor a picture of itself.
      onError: (message: string) => {
        setPreviewReady(false);
        capture.current = null;
        dispatch({ type: "failed", error: message });
      },
      onCapture: (registered: PreviewCapture) => {
        capture.current = registered;
      },
    },
    choose,
    upload,
    copyAndPreview,
    save,
    startOver,
  };
}

export type ImportWizardModel = ReturnType<typeof useImportWizard>;
