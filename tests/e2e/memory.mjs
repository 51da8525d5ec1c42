// The browser shell's resident memory as the tests watch it under load, and a raw client that sends a
// request the way an attacker would.
import { readFileSync } from "node:fs";
import net from "node:net";

// VmRSS of process `pid` in MB (10^6 bytes).
export function residentMB(pid) {
  const kib = Number(readFileSync(`/proc/${pid}/status`, "utf8").match(/^VmRSS:\s+(\d+) kB/m)[1]);
  return (kib * 1024) / 1e6;
}

// Whether process `pid` carries AddressSanitizer's runtime (the debug build).
export function hasSanitizer(pid) {
  return readFileSync(`/proc/${pid}/maps`, "utf8").includes("libasan");
}

// The most the shell may hold while a test loads it: the release build must stay under the 100 MB its
// users are promised; under the sanitizers, whose shadow memory and quarantine make any figure larger
// whatever the shell does, its own resident memory at rest now plus `marginMB`.
export function residentLimitMB(pid, marginMB) {
  return hasSanitizer(pid) ? residentMB(pid) + marginMB : 100;
}

// Samples the resident memory of `pid` every 20 ms until stopped; stop() gives the peak seen in MB.
export function watchResident(pid) {
  let peak = residentMB(pid);
  const timer = setInterval(() => {
    peak = Math.max(peak, residentMB(pid));
  }, 20);
  return {
    stop() {
      clearInterval(timer);
      return Math.max(peak, residentMB(pid));
    },
  };
}

// Sends `head` (a request's line and headers, with the blank line) and then `bodyBytes` of spaces in
// 1 MiB pieces for as long as the shell takes them, as an attacker would: it neither waits for the answer
// nor stops at one. `afterPiece(sentBytes)` runs after each piece. Resolves once the shell has ended the
// connection (or the whole body went out and the shell answered): the body bytes sent and the answer's
// status line ("" if none came).
export function flood(port, head, bodyBytes, afterPiece = () => {}) {
  return new Promise((resolve) => {
    const socket = net.connect(port, "127.0.0.1");
    const piece = Buffer.alloc(1 << 20, 0x20);
    let answer = "";
    let sent = 0;
    let ended = false;
    const end = () => {
      if (ended) return;
      ended = true;
      socket.destroy();
      resolve({ sent, statusLine: answer.split("\r\n")[0] });
    };
    socket.on("data", (chunk) => {
      answer += chunk;
    });
    socket.on("error", end);
    socket.on("close", end);
    socket.on("connect", () => {
      socket.write(head);
      const pump = () => {
        while (!ended && sent < bodyBytes) {
          sent += piece.length;
          const more = socket.write(piece);
          afterPiece(sent);
          if (!more) return socket.once("drain", pump);
        }
        if (!ended) socket.end();
      };
      pump();
    });
  });
}
