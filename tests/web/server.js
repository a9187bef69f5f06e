// A small static file server for the browser build, bound to 127.0.0.1 on a free port.
// It serves the folder as any static host would (wasm as application/wasm, so the browser can
// compile it while it streams in) and remembers every request it could not answer.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

function mimeType(file) {
  return MIME_TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream';
}

// Maps a request path onto a file inside root; null when it would leave root.
function resolveInside(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0]);
  } catch (e) {
    return null;
  }
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return file;
}

// Starts serving root; resolves to { url, failures, refuse(), close() } once listening. After
// refuse() every request is answered 503 and counted as a failure: the network is gone.
function serve(root) {
  const absoluteRoot = path.resolve(root);
  const failures = [];
  let refusing = false;
  const server = http.createServer((request, response) => {
    if (refusing) {
      // The browser's own look for a new service worker fails quietly offline; anything else the
      // page asks for is a request that needed the network.
      if (request.url.split('?')[0] !== '/service-worker.js') {
        failures.push(`${request.method} ${request.url}: asked for with the network gone`);
      }
      response.writeHead(503, { 'Content-Type': 'text/plain' });
      response.end('offline');
      return;
    }
    let file = resolveInside(absoluteRoot, request.url);
    if (file && fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      if (request.url === '/favicon.ico') {
        // The browser asks for an icon on its own; a page without one has not failed a request.
        response.writeHead(204);
        response.end();
        return;
      }
      failures.push(`${request.method} ${request.url}: 404`);
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    const body = fs.readFileSync(file);
    response.writeHead(200, {
      'Content-Type': mimeType(file),
      'Content-Length': body.length,
      'Cache-Control': 'no-cache',
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        failures,
        refuse: () => { refusing = true; },
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

module.exports = { serve, mimeType, resolveInside };
