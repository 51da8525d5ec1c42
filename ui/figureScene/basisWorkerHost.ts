// The worker three.js's Basis transcoder runs in. The transcoder's bindings build functions from
// strings, which the document's policy forbids and a worker started from a blob address inherits;
// this worker is one of the document's own files, whose own policy lets it evaluate and compile what it
// is given and reach nothing else, so the transcoder runs here and the document itself still evaluates
// no strings. Its first message is the source the loader
// assembled (WebKit loads no blob address into such a worker); the transcoder answers every later one.

self.addEventListener("message", function start(event: MessageEvent<string>) {
  self.removeEventListener("message", start);
  // Evaluated as a script of the worker's own, as the loader's blob would have been.
  (0, eval)(event.data);
});
