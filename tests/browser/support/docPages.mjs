// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Real generated pages from a named selection of Debian's documentation packages, which the test
// script installs (scripts/packages.sh, REAL_PAGES_PACKAGES), so that what the tests read is the
// same on every machine. QUILLMOOR_DOC_ROOT points the tests at another root than
// /usr/share/doc. A machine holds what it holds: a link whose target is gone, a folder the tests
// may not read, one that vanishes while it is copied, or more pages than a test should take.
// Each is passed over with a line in the test's log, never a failure, and what is copied is
// bounded.
import { copyFileSync, mkdirSync, readdirSync, realpathSync, statSync } from 'node:fs';
import { join } from 'node:path';

// Each folder under the root with the generator that wrote its pages.
export const DocFolders = {
  sqlite3: 'SQLite\'s own Tcl generator, with URLs in running text',
  'maint-guide': 'DocBook XSL, in English',
  'maint-guide-ja': 'DocBook XSL, in Japanese',
  'maint-guide-zh-cn': 'DocBook XSL, in Chinese',
  'debian-reference-ja': 'DocBook XSL, in Japanese, through a link to another folder',
  lintian: 'Asciidoctor',
  'ruby-kramdown': 'kramdown',
  'libxslt1-dev': 'libxslt\'s XSLT pages and gtk-doc',
  'libtasn1-doc': 'GNU Texinfo',
};

export const docRoot = () => process.env.QUILLMOOR_DOC_ROOT || '/usr/share/doc';

// What is copied of each folder of the selection at most: its share of a few thousand pages and a
// few hundred megabytes, whatever a machine holds.
export const Limits = { pages: 1000, bytes: 40 * 1024 * 1024 };

const isPage = (name) => /\.html?$/i.test(name);

// Copies the files under from to to, following links as a web server does (each real folder
// once), until the limits are reached; says in log what it passed over and why. Gives what it
// copied.
export function copyPages(from, to, log, limits = Limits) {
  const copied = { pages: 0, bytes: 0 };
  const seen = new Set();
  let full = false;
  const walk = (source, target) => {
    let entries;
    try {
      const real = realpathSync(source);
      if (seen.has(real)) {
        return;
      }
      seen.add(real);
      entries = readdirSync(source);
    } catch (error) {
      log(`skipped ${source}: ${error.code ?? error.message}`);
      return;
    }
    mkdirSync(target, { recursive: true });
    for (const name of entries.sort()) {
      if (full) {
        return;
      }
      const path = join(source, name);
      let stats;
      try {
        stats = statSync(path);
      } catch (error) {
        log(`skipped ${path}: ${error.code ?? error.message}`);
        continue;
      }
      if (stats.isDirectory()) {
        walk(path, join(target, name));
        continue;
      }
      if (!stats.isFile()) {
        continue;
      }
      if (copied.bytes + stats.size > limits.bytes || (isPage(name) && copied.pages >= limits.pages)) {
        log(`stopped at ${path}: the copy of ${from} holds ${copied.pages} pages and ${copied.bytes} bytes`);
        full = true;
        return;
      }
      try {
        copyFileSync(path, join(target, name));
      } catch (error) {
        log(`skipped ${path}: ${error.code ?? error.message}`);
        continue;
      }
      copied.bytes += stats.size;
      copied.pages += isPage(name) ? 1 : 0;
    }
  };
  walk(from, to);
  return copied;
}

// The selection's folders under the root, copied into to; a folder that is not there is named
// in log and passed over. Gives how many pages and bytes it copied.
export function copyDocPages(root, to, log, limits = Limits) {
  const copied = { pages: 0, bytes: 0 };
  for (const name of Object.keys(DocFolders)) {
    const folder = copyPages(join(root, name), join(to, name), log, limits);
    copied.pages += folder.pages;
    copied.bytes += folder.bytes;
  }
  return copied;
}
