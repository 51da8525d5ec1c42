// Files the user picks in the page (a model to import, a motion for a figure) reach the browser shell as
// one POST of their raw bytes: the File itself is the request's body, so the page never reads it into
// memory, with its name (and the figure's id) percent-encoded in the query and the per-run token in a
// header. The reply is the calls' envelope. XMLHttpRequest rather than fetch, for its upload progress.

import { readHttpReply } from "./invokeReply";

export interface UploadProgress {
  sentBytes: number;
  totalBytes: number;
}

export interface UploadOptions {
  onProgress?: (progress: UploadProgress) => void;
  /** Aborting it ends the request; the shell then keeps nothing of the file. */
  signal?: AbortSignal;
}

export interface FileUploader {
  /**
   * Sends a model file for the custom figure import. Resolves with the reply's result; rejects with
   * the shell's text, UPLOAD_CUT_ERROR when the connection failed, or UPLOAD_ABORTED when aborted.
   */
  uploadModel(file: File, options?: UploadOptions): Promise<unknown>;
  /** Adds a VRM Animation file to the custom figure `figureId`; settles as `uploadModel` does. */
  uploadMotion(figureId: string, file: File, options?: UploadOptions): Promise<unknown>;
}

export const UPLOAD_CUT_ERROR = "The connection ended before the file was sent";
export const UPLOAD_ABORTED = "The upload was aborted";

/** The routes of the shell that take model and motion files. */
const MODEL_UPLOAD_PATH = "/ipc/upload-model";
const MOTION_UPLOAD_PATH = "/ipc/upload-motion";

/** The part of XMLHttpRequest an upload uses, so tests can stand in for it. */
export interface UploadRequest {
  open(method: string, url: string): void;
  setRequestHeader(name: string, value: string): void;
  send(body: Blob): void;
  abort(): void;
  readonly status: number;
  readonly responseText: string;
  addEventListener(type: "load" | "error" | "abort", listener: () => void): void;
  readonly upload: { addEventListener(type: "progress", listener: (event: ProgressEvent) => void): void };
}

function modelUploadUrl(fileName: string): string {
  return `${MODEL_UPLOAD_PATH}?name=${encodeURIComponent(fileName)}`;
}

function motionUploadUrl(figureId: string, fileName: string): string {
  return `${MOTION_UPLOAD_PATH}?figure=${encodeURIComponent(figureId)}&name=${encodeURIComponent(fileName)}`;
}

export function createFileUploader(token: string, newRequest: () => UploadRequest = () => new XMLHttpRequest()): FileUploader {
  const send = (url: string, file: File, { onProgress, signal }: UploadOptions = {}) =>
    new Promise<unknown>((resolve, reject) => {
      if (signal?.aborted === true) {
        reject(UPLOAD_ABORTED);
        return;
      }
      const request = newRequest();
      const abort = () => request.abort();
      signal?.addEventListener("abort", abort, { once: true });
      const settle = (outcome: () => void) => {
        signal?.removeEventListener("abort", abort);
        outcome();
      };
      request.open("POST", url);
      request.setRequestHeader("X-Lumora-Token", token);
      request.setRequestHeader("Content-Type", "application/octet-stream");
      request.upload.addEventListener("progress", (event) => onProgress?.({ sentBytes: event.loaded, totalBytes: event.total }));
      request.addEventListener("load", () =>
        settle(() => {
          const reply = readHttpReply(request.status, request.responseText, "the upload");
          if (reply.ok) resolve(reply.result);
          else reject(reply.error);
        }),
      );
      request.addEventListener("error", () => settle(() => reject(UPLOAD_CUT_ERROR)));
      request.addEventListener("abort", () => settle(() => reject(UPLOAD_ABORTED)));
      request.send(file);
    });
  return {
    uploadModel: (file, options) => send(modelUploadUrl(file.name), file, options),
    uploadMotion: (figureId, file, options) => send(motionUploadUrl(figureId, file.name), file, options),
  };
}
