// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Serves the test pages from memory on the loopback interface.
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import { extname, resolve } from 'node:path';

const ScriptsOffPage = '<!DOCTYPE html><title>Scripts are off</title><p id="scripts-off">No scripts.</p>';

export function pageAround(snippet) {
  return [
    '<!DOCTYPE html>',
    '<html lang="en"><head><meta charset="utf-8"><title>Contact</title></head>',
    '<body><h1>Contact</h1>',
    '<p id="before">Questions about an order? Write to us:</p>',
    snippet,
    '<p id="after">We answer within two working days.</p>',
    '</body></html>',
  ].join('\n');
}

// A page is its HTML, or { body, headers } for a response with headers of its own (a Content
// Security Policy, another content type).
export async function startPageServer(pages) {
  const server = http.createServer((request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    if (path === '/favicon.ico') {
      response.writeHead(204);
      response.end();
      return;
    }
    const page = path === '/quillmoor.html' ? ScriptsOffPage : pages.get(path);
    const { body, headers = {} } = typeof page === 'string' ? { body: page } : page ?? {};
    response.writeHead(body === undefined ? 404 : 200, { 'content-type': 'text/html; charset=utf-8', ...headers });
    response.end(body ?? 'not found');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// What a site's other files are, so that a generator's style sheets, scripts and search index
// reach the page as a web server sends them.
const TypesByExtension = new Map([
  ['.css', 'text/css; charset=utf-8'],
  ['.js', 'text/javascript; charset=utf-8'],
  ['.json', 'application/json'],
  ['.svg', 'image/svg+xml'],
  ['.png', 'image/png'],
  ['.ico', 'image/x-icon'],
  ['.woff', 'font/woff'],
  ['.woff2', 'font/woff2'],
  ['.ttf', 'font/ttf'],
  ['.eot', 'application/vnd.ms-fontobject'],
  ['.xml', 'application/xml'],
  ['.txt', 'text/plain; charset=utf-8'],
]);

// Serves a folder of pages as a web server serves a site: a path ending in "/" is its
// index.html, and /quillmoor.html is the page that links lead to where scripts are off. Without
// a charset of its own, a page is read in the encoding that it declares itself.
// ownFallback: /quillmoor.html is the site's own file, as the page mode writes it, where it is
// otherwise a page of the test's that says scripts are off.
export async function startSiteServer(root, { charset = 'utf-8', ownFallback = false } = {}) {
  const server = http.createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (path === '/quillmoor.html' && !ownFallback) {
      response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      response.end(ScriptsOffPage);
      return;
    }
    if (path === '/favicon.ico') {
      response.writeHead(204);
      response.end();
      return;
    }
    if (path.endsWith('/')) {
      path += 'index.html';
    }
    const file = resolve(root, `.${path}`);
    try {
      if (!file.startsWith(resolve(root))) {
        throw new Error('outside the site');
      }
      const body = await readFile(file);
      const type = TypesByExtension.get(extname(file).toLowerCase());
      const html = charset ? `text/html; charset=${charset}` : 'text/html';
      response.writeHead(200, { 'content-type': type ?? html });
      response.end(body);
    } catch {
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not found');
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((done) => server.close(done)),
  };
}
