// A small static server for the web page: gzip where the browser takes it (the sizes a phone
// downloads), the right types for wasm and the manifest, nothing outside the folder.
//   node tools/web/serve.mjs [--dir build/web] [--host 127.0.0.1] [--port 8080] [--seconds N]
// Listens on 127.0.0.1 unless --host says otherwise (0.0.0.0 lets a phone on the same network in).
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8',
};
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.data', '.svg', '.txt']);

/// Starts serving `root`; resolves to { server, url, bytesSent(), requests, close() }.
/// `extra` maps more paths to their bodies (a test's replay beside the page).
/// `fails(path)` answers a path with 503 while it says so (a test's broken download).
export function startServer({ root, host = '127.0.0.1', port = 0, offline = () => false, extra = {}, fails = () => false } = {}) {
  const base = path.resolve(root);
  const gzipped = new Map(); // path -> { mtimeMs, body }
  const stats = { bytes: 0, requests: [] };
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    let file = path.normalize(path.join(base, decodeURIComponent(url.pathname)));
    if (!file.startsWith(base)) { res.writeHead(403).end(); return; }
    if (offline()) { req.socket.destroy(); return; } // the network is gone: no answer at all
    if (fails(url.pathname)) { res.writeHead(503, { 'Content-Type': 'text/plain' }).end('unavailable'); return; }
    if (Object.hasOwn(extra, url.pathname)) {
      const body = Buffer.from(extra[url.pathname]);
      stats.requests.push(url.pathname);
      stats.bytes += body.length;
      res.writeHead(200, { 'Content-Type': 'text/plain; charset=utf-8', 'Content-Length': body.length, 'Cache-Control': 'no-store' });
      res.end(body);
      return;
    }
    fs.stat(file, (err, st) => {
      if (!err && st.isDirectory()) { file = path.join(file, 'index.html'); st = fs.existsSync(file) ? fs.statSync(file) : null; }
      if (err || !st || !st.isFile()) { res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found'); return; }
      const ext = path.extname(file);
      // Revalidated each visit; an unchanged file costs a 304, so the service worker's copy of
      // what the page just downloaded comes from the browser's cache.
      const etag = `"${st.size.toString(16)}-${Math.floor(st.mtimeMs).toString(16)}"`;
      const headers = { 'Content-Type': TYPES[ext] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: etag };
      stats.requests.push(url.pathname);
      if (req.headers['if-none-match'] === etag) { res.writeHead(304, headers).end(); return; }
      let body = fs.readFileSync(file);
      if (COMPRESSIBLE.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        const hit = gzipped.get(file);
        if (hit && hit.mtimeMs === st.mtimeMs) body = hit.body;
        else { body = zlib.gzipSync(body, { level: 9 }); gzipped.set(file, { mtimeMs: st.mtimeMs, body }); }
        headers['Content-Encoding'] = 'gzip';
        headers['Vary'] = 'Accept-Encoding';
      }
      headers['Content-Length'] = body.length;
      stats.bytes += body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const address = server.address();
      resolve({
        server, stats,
        url: `http://${host === '0.0.0.0' ? '127.0.0.1' : host}:${address.port}/`,
        close: () => new Promise((r) => { server.closeAllConnections?.(); server.close(() => r()); }),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const opt = { dir: 'build/web', host: '127.0.0.1', port: 8080, seconds: 0 };
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (!(key in opt) || argv[i + 1] === undefined) { console.error('usage: serve.mjs [--dir D] [--host H] [--port N] [--seconds S]'); process.exit(2); }
    opt[key] = key === 'port' || key === 'seconds' ? Number(argv[i + 1]) : argv[i + 1];
  }
  const s = await startServer({ root: opt.dir, host: opt.host, port: opt.port });
  console.log(`Linkmoji is served at ${s.url} (Ctrl+C stops it)`);
  if (opt.host === '0.0.0.0') console.log('On a phone on the same network, open http://<this machine\'s address>:' + s.server.address().port + '/');
  if (opt.seconds > 0) setTimeout(() => s.close().then(() => process.exit(0)), opt.seconds * 1000);
}
