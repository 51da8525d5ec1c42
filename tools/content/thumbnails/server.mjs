// Local page server on 127.0.0.1: the render page, three.js from this folder's node_modules,
// and the job's models under /model/<index>.glb (only those, nothing else from disk).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const HERE = fileURLToPath(new URL('.', import.meta.url));
const ROOTS = {
  '/page/': join(HERE, 'page'),
  '/three/': join(HERE, 'node_modules', 'three'),
};
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.glb': 'model/gltf-binary' };

function fileFor(urlPath, models) {
  if (urlPath === '/') return join(ROOTS['/page/'], 'index.html');
  const model = /^\/model\/(\d+)\.glb$/.exec(urlPath);
  if (model) return models[Number(model[1])] ?? null;
  for (const [prefix, root] of Object.entries(ROOTS)) {
    if (!urlPath.startsWith(prefix)) continue;
    const file = normalize(join(root, decodeURIComponent(urlPath.slice(prefix.length))));
    return file.startsWith(root + sep) ? file : null;
  }
  return null;
}

// Starts the server; resolves to { origin, close }.
export function startServer(models) {
  const server = createServer(async (req, res) => {
    const file = fileFor(new URL(req.url, 'http://127.0.0.1').pathname, models);
    try {
      if (!file) throw new Error('not served');
      const body = await readFile(file);
      res.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      done({
        origin: `http://127.0.0.1:${server.address().port}`,
        close: () => new Promise((closed) => server.close(closed)),
      });
    });
  });
}
