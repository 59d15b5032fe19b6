// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Requests per second that Apache serves for a page, with the README's filter and without it, in
// the same run on the same machine: Apache started on a loopback port, the page written by a CGI
// script (a dynamic site) and as a static file, and ab (apache2-utils) asking for each with two
// requests at a time.
//
//   QUILLMOOR_CLI=build/release/cli/quillmoor-cli node bench/apache-filter.mjs [REQUESTS [AT-A-TIME]]
import { execFileSync } from 'node:child_process';
import { chmodSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { readmeFilterConfiguration, startApache, writeCgiPage } from '../tests/browser/support/apacheServer.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const cliPath = resolve(process.env.QUILLMOOR_CLI ?? join(here, '..', 'build', 'release', 'cli', 'quillmoor-cli'));
const requests = Number(process.argv[2] ?? 2000);
const concurrency = Number(process.argv[3] ?? 2);
const readme = readFileSync(join(here, '..', 'README.md'), 'utf8');

// A contact page of 30 kB, as a CMS writes one: prose, a mailto: link and two addresses.
function page() {
  const prose = '<p>Our teas are picked by hand, dried in the shade and packed the same week.</p>\n'.repeat(380);
  return (
    '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Contact</title></head><body>\n' +
    '<p>Orders: orders@fenwright-teas.example</p>\n' +
    '<p><a href="mailto:wholesale@fenwright-teas.example?subject=Wholesale">Wholesale</a></p>\n' +
    prose +
    '<footer>Kept by webmaster@fenwright-teas.example</footer>\n</body></html>\n'
  );
}

function requestsPerSecond(url) {
  const report = execFileSync('ab', ['-q', '-n', String(requests), '-c', String(concurrency), url], { encoding: 'utf8' });
  return Number(report.match(/Requests per second:\s+([\d.]+)/)[1]);
}

async function measure(work, name, extraConfiguration) {
  const folder = join(work, name);
  const root = join(folder, 'site');
  const cgi = join(folder, 'cgi-bin');
  mkdirSync(root, { recursive: true });
  mkdirSync(cgi, { recursive: true });
  writeCgiPage(cgi, 'contact.cgi', page());
  writeFileSync(join(root, 'contact.html'), page());
  for (const path of [folder, root, cgi]) {
    chmodSync(path, 0o755);
  }
  const apache = await startApache(folder, { root, cgiFolder: cgi, extraConfiguration });
  try {
    const rates = {};
    for (const [kind, path] of [['dynamic', '/cgi-bin/contact.cgi'], ['static', '/contact.html']]) {
      requestsPerSecond(apache.origin + path);
      rates[kind] = requestsPerSecond(apache.origin + path);
    }
    return rates;
  } finally {
    await apache.close();
  }
}

const work = mkdtempSync(join(tmpdir(), 'quillmoor-apache-bench-'));
chmodSync(work, 0o755);
try {
  const without = await measure(work, 'plain', '');
  const filtered = await measure(work, 'filtered', readmeFilterConfiguration(readme, cliPath));
  console.log(`requests: ${requests}, ${concurrency} at a time, a page of ${page().length} bytes`);
  for (const kind of ['dynamic', 'static']) {
    console.log(
      `${kind}: ${without[kind].toFixed(0)} requests a second without the filter, ` +
        `${filtered[kind].toFixed(0)} with it (${(filtered[kind] / without[kind]).toFixed(2)} times)`,
    );
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
