// What the kernel says about a server's connections: whether it has taken each client from its listening
// queue. A connection the server has not accepted yet has no socket in any process.
import { readFileSync, readdirSync, readlinkSync } from "node:fs";

// The socket inodes of the server ends of connections to local port `serverPort` from local ports
// `clientPorts` (0 for one still waiting to be accepted), from /proc/net/tcp.
function serverEnds(serverPort, clientPorts) {
  const inodes = new Map();
  for (const line of readFileSync("/proc/net/tcp", "utf8").trim().split("\n").slice(1)) {
    const fields = line.trim().split(/\s+/);
    const port = (address) => parseInt(address.split(":")[1], 16);
    if (port(fields[1]) === serverPort && clientPorts.includes(port(fields[2]))) inodes.set(port(fields[2]), fields[9]);
  }
  return inodes;
}

// Whether process `pid` holds the server end of every one of `sockets` (connected net.Sockets to its
// `serverPort` on 127.0.0.1): it has accepted them all.
export function acceptedAll(pid, serverPort, sockets) {
  const held = new Set(readdirSync(`/proc/${pid}/fd`).map((fd) => {
    try {
      return readlinkSync(`/proc/${pid}/fd/${fd}`);
    } catch {
      return ""; // closed while we looked
    }
  }));
  const ends = serverEnds(serverPort, sockets.map((socket) => socket.localPort));
  return sockets.every((socket) => held.has(`socket:[${ends.get(socket.localPort)}]`));
}
