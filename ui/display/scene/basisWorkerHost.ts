// The worker three.js's Basis transcoder runs in. The transcoder's bindings build functions from
// strings, which the document's policy forbids and a worker started from a blob address inherits;
// this worker is one of the document's own files, served without that policy, so the transcoder the
// loader assembled runs here and the document itself still evaluates no strings. Its first message is
// the blob address of that transcoder; the transcoder answers every later one.

declare function importScripts(...urls: string[]): void;

self.addEventListener("message", function start(event: MessageEvent<string>) {
  self.removeEventListener("message", start);
  importScripts(event.data);
});
