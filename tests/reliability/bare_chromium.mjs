// Debian's Chromium driven over the DevTools pipe with nothing but the calls a run makes. Playwright enables
// every page's network domain, whose agent keeps each request's data for the inspector to show; over a long
// run of polling pages that alone grows the renderers. A bare client enables no domain, so what a renderer
// holds is what the documents hold, as in a user's browser.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { CHROMIUM_ARGUMENTS } from "../e2e/shell.mjs";

// Chromium reads requests from descriptor 3 and writes replies and events to descriptor 4, each message
// ending with a NUL byte.
class DevToolsPipe {
  constructor(child) {
    this.child = child;
    this.nextId = 1;
    this.pending = new Map();
    this.buffered = "";
    child.stdio[4].on("data", (chunk) => this.receive(chunk));
    child.on("exit", (code, signal) => {
      for (const { reject } of this.pending.values()) reject(new Error(`Chromium ended (${signal ?? `exit code ${code}`})`));
      this.pending.clear();
    });
  }

  receive(chunk) {
    this.buffered += chunk.toString("utf8");
    let end;
    while ((end = this.buffered.indexOf("\0")) >= 0) {
      const message = JSON.parse(this.buffered.slice(0, end));
      this.buffered = this.buffered.slice(end + 1);
      const waiting = this.pending.get(message.id);
      if (waiting === undefined) continue; // an event: none is enabled, so none matters
      this.pending.delete(message.id);
      if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.resolve(message.result);
    }
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
    });
  }
}

// One tab, with the few page calls the runs use, shaped like Playwright's so the shared test helpers
// (`pageCondition`, `storeSettings`) take it as they take a Playwright page.
class BarePage {
  constructor(pipe, sessionId) {
    this.pipe = pipe;
    this.sessionId = sessionId;
  }

  send(method, params = {}) {
    return this.pipe.send(method, params, this.sessionId);
  }

  // `fn(arg)` run in the page; its value, awaited. A thrown error comes back with the page's text.
  async evaluate(fn, arg) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", {
      expression: `(${fn})(${JSON.stringify(arg)})`,
      awaitPromise: true,
      returnByValue: true,
    });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    return result.value;
  }

  async waitForFunction(predicate, arg, { polling = 100, timeout = 30000 } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(predicate, arg).catch(() => undefined);
      if (value) return value;
      if (Date.now() > end) throw new Error(`waiting for ${predicate} timed out after ${timeout} ms`);
      await new Promise((resolve) => setTimeout(resolve, polling));
    }
  }

  // The bytes the page's JavaScript heap holds after a full collection.
  async heapAfterCollection() {
    await this.send("HeapProfiler.collectGarbage");
    return (await this.send("Runtime.getHeapUsage")).usedSize;
  }
}

export async function launchBareChromium() {
  const profile = mkdtempSync(join(tmpdir(), "lumora-chromium-"));
  const child = spawn("/usr/bin/chromium", [...CHROMIUM_ARGUMENTS, "--headless", "--remote-debugging-pipe",
    `--user-data-dir=${profile}`, "about:blank"], { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });
  const pipe = new DevToolsPipe(child);
  await pipe.send("Browser.getVersion");
  return {
    pid: child.pid,
    // Opens `url` in a window of its own, so that every page stays visible, with a viewport of
    // `viewport`'s size (Playwright's default when not given), and waits until it has loaded.
    async newPage(url, viewport = { width: 1280, height: 720 }) {
      const { targetId } = await pipe.send("Target.createTarget", { url: "about:blank", newWindow: true });
      const { sessionId } = await pipe.send("Target.attachToTarget", { targetId, flatten: true });
      const page = new BarePage(pipe, sessionId);
      await page.send("Emulation.setDeviceMetricsOverride", { ...viewport, deviceScaleFactor: 1, mobile: false });
      await page.send("Page.navigate", { url });
      await page.waitForFunction(() => document.readyState === "complete");
      return page;
    },
    async close() {
      await pipe.send("Browser.close").catch(() => {});
      await new Promise((resolve) => (child.exitCode === null ? child.on("exit", resolve) : resolve()));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
