// What the long run reads from /proc about the shell and Chromium: the process tree, each process's
// resident memory and open descriptors, and which kind of Chromium process it is.
import { readFileSync, readdirSync, readlinkSync } from "node:fs";

// The fields of /proc/<pid>/stat from the third (the state) on, or undefined once the process has ended.
function statFields(pid) {
  try {
    // The command name in brackets may hold spaces and brackets of its own: the fields follow the last ")".
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    return stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  } catch {
    return undefined;
  }
}

// pid -> its parent's pid, for every process that is still there while /proc is read.
function parents() {
  const found = new Map();
  for (const entry of readdirSync("/proc")) {
    const fields = /^\d+$/.test(entry) ? statFields(entry) : undefined;
    if (fields !== undefined) found.set(Number(entry), Number(fields[1]));
  }
  return found;
}

// `root` and every process below it.
export function processTree(root) {
  const children = new Map();
  for (const [pid, parent] of parents()) children.set(parent, [...(children.get(parent) ?? []), pid]);
  const tree = [];
  const pending = [root];
  while (pending.length > 0) {
    const pid = pending.pop();
    tree.push(pid);
    pending.push(...(children.get(pid) ?? []));
  }
  return tree;
}

// Processor time used so far, user and system, in clock ticks; 0 once the process has ended.
export function cpuTicks(pid) {
  const fields = statFields(pid);
  return fields === undefined ? 0 : Number(fields[11]) + Number(fields[12]);
}

// The process's arguments; empty once it has ended.
export function commandLine(pid) {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0").filter((argument) => argument !== "");
  } catch {
    return [];
  }
}

// Resident memory in KiB (VmRSS), or 0 once the process has ended.
export function residentKiB(pid) {
  try {
    const line = readFileSync(`/proc/${pid}/status`, "utf8").split("\n").find((text) => text.startsWith("VmRSS:"));
    return Number(line?.split(/\s+/)[1] ?? 0);
  } catch {
    return 0;
  }
}

// The number of open file descriptors, or 0 once the process has ended.
export function openDescriptors(pid) {
  try {
    return readdirSync(`/proc/${pid}/fd`).length;
  } catch {
    return 0;
  }
}

// Each open descriptor as "<number> <what it refers to>" (a file's path, "socket:[<inode>]"), so one that
// was closed and whose number was reused reads differently; empty once the process has ended.
export function descriptorTargets(pid) {
  const targets = new Set();
  try {
    for (const fd of readdirSync(`/proc/${pid}/fd`)) {
      try {
        targets.add(`${fd} ${readlinkSync(`/proc/${pid}/fd/${fd}`)}`);
      } catch {
        // Closed while being read.
      }
    }
  } catch {
    // Ended.
  }
  return targets;
}

// What a Chromium process does, from its --type switch: "renderer", "gpu-process", "utility", "zygote"
// and so on, or "browser" for the one without it. Chromium rewrites the title of the processes it starts,
// arguments and all, into one text: the switch is looked for in the whole of it.
export function chromiumRole(pid) {
  return commandLine(pid).join(" ").match(/(?:^| )--type=(\S+)/)?.[1] ?? "browser";
}
