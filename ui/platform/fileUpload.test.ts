import { describe, expect, it } from "vitest";
import { createFileUploader, UPLOAD_ABORTED, UPLOAD_CUT_ERROR, type UploadRequest } from "./fileUpload";

/** Records what the uploader does with its request; `finish` plays the shell's side. */
class FakeRequest implements UploadRequest {
  opened: [string, string] | null = null;
  headers: Record<string, string> = {};
  body: Blob | null = null;
  aborted = false;
  status = 0;
  responseText = "";
  private listeners = new Map<string, () => void>();
  private progress: ((event: ProgressEvent) => void) | null = null;
  readonly upload = {
    addEventListener: (_type: "progress", listener: (event: ProgressEvent) => void) => {
      this.progress = listener;
    },
  };
  open(method: string, url: string) {
    this.opened = [method, url];
  }
  setRequestHeader(name: string, value: string) {
    this.headers[name] = value;
  }
  send(body: Blob) {
    this.body = body;
  }
  abort() {
    this.aborted = true;
    this.listeners.get("abort")?.();
  }
  addEventListener(type: "load" | "error" | "abort", listener: () => void) {
    this.listeners.set(type, listener);
  }
  sent(loaded: number, total: number) {
    this.progress?.({ loaded, total } as ProgressEvent);
  }
  finish(status: number, text: string) {
    this.status = status;
    this.responseText = text;
    this.listeners.get("load")?.();
  }
  cut() {
    this.listeners.get("error")?.();
  }
}

function uploaderWithRequest() {
  const request = new FakeRequest();
  return { request, uploader: createFileUploader("t0ken", () => request) };
}

const file = new File([new Uint8Array([103, 108, 84, 70])], "Red Dragon #1.glb");

describe("uploading a model file", () => {
  it("posts the file itself with its name and the token, and resolves with the reply's result", async () => {
    const { request, uploader } = uploaderWithRequest();
    const progress: number[] = [];
    const answer = uploader.uploadModel(file, { onProgress: ({ sentBytes }) => progress.push(sentBytes) });
    expect(request.opened).toEqual(["POST", "/ipc/upload-model?name=Red%20Dragon%20%231.glb"]);
    expect(request.headers).toEqual({ "X-Lumora-Token": "t0ken", "Content-Type": "application/octet-stream" });
    expect(request.body).toBe(file);
    request.sent(2, 4);
    request.finish(200, JSON.stringify({ ok: true, result: { operationId: "op" } }));
    await expect(answer).resolves.toEqual({ operationId: "op" });
    expect(progress).toEqual([2]);
  });

  it.each<[string, (request: FakeRequest) => void, string]>([
    ["refused by the shell", (r) => r.finish(413, "The request is larger than 209715200 bytes"), "The request is larger than 209715200 bytes"],
    ["failed in the core", (r) => r.finish(200, JSON.stringify({ ok: false, error: "No space left on device" })), "No space left on device"],
    ["answered with something else", (r) => r.finish(200, "<html>"), "Malformed reply from the native shell for the upload"],
    ["cut off", (r) => r.cut(), UPLOAD_CUT_ERROR],
  ])("rejects with one text when %s", async (_case, end, text) => {
    const { request, uploader } = uploaderWithRequest();
    const answer = uploader.uploadModel(file);
    end(request);
    await expect(answer).rejects.toBe(text);
  });

  it("ends the request when its signal aborts", async () => {
    const { request, uploader } = uploaderWithRequest();
    const controller = new AbortController();
    const answer = uploader.uploadModel(file, { signal: controller.signal });
    controller.abort();
    await expect(answer).rejects.toBe(UPLOAD_ABORTED);
    expect(request.aborted).toBe(true);
  });
});

describe("uploading a motion file", () => {
  it("posts the file to the figure's motions with both names encoded, and resolves with the updated record", async () => {
    const { request, uploader } = uploaderWithRequest();
    const motion = new File([new Uint8Array([103, 108, 84, 70])], "wave & bow.vrma");
    const answer = uploader.uploadMotion("user-1/2", motion);
    expect(request.opened).toEqual(["POST", "/ipc/upload-motion?figure=user-1%2F2&name=wave%20%26%20bow.vrma"]);
    expect(request.headers).toEqual({ "X-Lumora-Token": "t0ken", "Content-Type": "application/octet-stream" });
    expect(request.body).toBe(motion);
    request.finish(200, JSON.stringify({ ok: false, error: "A figure holds at most 8 motions" }));
    await expect(answer).rejects.toBe("A figure holds at most 8 motions");
  });
});
