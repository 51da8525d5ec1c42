// A private local asset host (tools/asset-host) for one test: nginx with TLS on a free loopback port, with
// its own certificate authority, logs and served tree in a temporary folder, stopped and removed after
// the test, so tests never share the developer's host on 8443 nor each other's files.
import { execFile } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { promisify } from "node:util";
import { repoRoot } from "./shell.mjs";

const OFFICIAL_NAME = "assets.lumora3d.example";
const hostTools = join(repoRoot, "tools", "asset-host");
const realTree = join(hostTools, "tree");
const run = promisify(execFile);

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.once("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// Starts the host for test `t`, sending each download at `rate` bytes per second (nginx's limit_rate,
// "150k" say; "0" is full speed). Its tree starts empty: `serve(path)` links a file of the real host's
// tree (a path such as "static/pets/<id>/model.glb") into it, `serveDamaged(path)` puts a copy of the
// same size with one byte changed there, which the core's SHA-256 check refuses, and `write(path, text)`
// puts a file a test makes (an update manifest, say) there. `env` is what the
// program needs to reach it under the official name (see tools/asset-host/env.sh).
export async function startAssetHost(t, { rate = "0" } = {}) {
  const work = mkdtempSync(join(tmpdir(), "lumora-asset-host-"));
  const tree = join(work, "tree");
  const state = join(work, "state");
  mkdirSync(tree);
  const port = await freePort();
  const hostEnv = {
    ...process.env,
    LUMORA_ASSET_HOST: OFFICIAL_NAME,
    LUMORA_ASSET_HOST_PORT: String(port),
    LUMORA_ASSET_HOST_RATE: rate,
    LUMORA_ASSET_HOST_STATE: state,
    LUMORA_ASSET_HOST_ROOT: tree,
  };
  await run(join(hostTools, "start"), { env: hostEnv });
  t.after(async () => {
    await run(join(hostTools, "stop"), { env: hostEnv }).catch(() => {});
    rmSync(work, { recursive: true, force: true });
  });

  // Where `path` goes in the served tree, with anything served there before taken away.
  const place = (path) => {
    const target = join(tree, path);
    mkdirSync(dirname(target), { recursive: true });
    rmSync(target, { force: true });
    return target;
  };
  return {
    env: { LUMORA_ASSET_RESOLVE: `${OFFICIAL_NAME}:${port}:127.0.0.1`, LUMORA_ASSET_CA_FILE: join(state, "ca.pem") },
    serve(path) {
      symlinkSync(join(realTree, path), place(path));
    },
    write(path, text) {
      writeFileSync(place(path), text);
    },
    serveDamaged(path) {
      const bytes = readFileSync(join(realTree, path));
      bytes[bytes.length >> 1] ^= 0xff;
      writeFileSync(place(path), bytes);
    },
  };
}
