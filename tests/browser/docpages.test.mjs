// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The real-pages suite on a machine whose documentation holds what machines hold: a link whose
// target is gone, a folder the tests may not read, a folder that vanishes while it is copied and
// a very large one. Each is passed over with a line in the log, the copy stays bounded, and the
// whole suite passes on such a root, given as QUILLMOOR_DOC_ROOT.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import {
  chmodSync, existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync, symlinkSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, test } from 'node:test';

import { DocFolders, Limits, copyDocPages } from './support/docPages.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'quillmoor-docroot-'));
after(() => {
  chmodSync(scratch, 0o755);
  for (const folder of readdirSync(scratch, { recursive: true })) {
    try {
      chmodSync(join(scratch, folder), 0o755);
    } catch {
      // A dangling link has nothing to open up.
    }
  }
  rmSync(scratch, { recursive: true, force: true });
});

const page = (address) => `<!DOCTYPE html>\n<p>Write to ${address}.</p>\n`;

// A folder of the selection as a machine may hold it, beside the pages it really has.
function brokenFolder(folder) {
  mkdirSync(join(folder, 'private'), { recursive: true });
  writeFileSync(join(folder, 'private', 'secret.html'), page('secret@example.org'));
  chmodSync(join(folder, 'private'), 0);
  symlinkSync('../legacy-ja', join(folder, 'legacy-ja'));
  mkdirSync(join(folder, 'volumes'));
  for (let k = 0; k < Limits.pages + 100; k += 1) {
    writeFileSync(join(folder, 'volumes', `page${String(k).padStart(5, '0')}.html`), '<p>x</p>\n');
  }
}

test('what cannot be copied is passed over with a line, and the copy stays bounded', () => {
  const root = join(scratch, 'root');
  const into = join(scratch, 'copy');
  mkdirSync(into, { recursive: true });
  const [first, second, vanishing] = Object.keys(DocFolders);
  mkdirSync(join(root, first), { recursive: true });
  writeFileSync(join(root, first, 'about.html'), page('jane@example.org'));
  brokenFolder(join(root, first));
  mkdirSync(join(root, second));
  chmodSync(join(root, second), 0);
  mkdirSync(join(root, vanishing));
  // Readable by anyone, so that the copy can run as a user the folders' modes apply to.
  for (const path of [scratch, root, join(root, first), into]) {
    chmodSync(path, 0o777);
  }
  const script = `
    import { rmSync } from 'node:fs';
    import { copyDocPages } from ${JSON.stringify(resolve('support/docPages.mjs'))};
    let vanished = false;
    const copied = copyDocPages(process.argv[1], process.argv[2], (line) => {
      console.log(line);
      if (!vanished) {
        rmSync(process.argv[3], { recursive: true });
        vanished = true;
      }
    });
    console.log(JSON.stringify(copied));`;
  const asUser = process.getuid() === 0
    ? ['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups', process.execPath]
    : [process.execPath];
  const run = spawnSync(asUser[0], [...asUser.slice(1), '--input-type=module', '-e', script, root, into,
    join(root, vanishing)], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const lines = run.stdout.trim().split('\n');
  const copied = JSON.parse(lines.pop());
  assert.ok(existsSync(join(into, first, 'about.html')), run.stdout);
  assert.ok(lines.some((line) => line.startsWith(`skipped ${join(root, first, 'legacy-ja')}: ENOENT`)), run.stdout);
  assert.ok(lines.some((line) => line.startsWith(`skipped ${join(root, second)}: EACCES`)), run.stdout);
  assert.ok(lines.some((line) => line.startsWith(`skipped ${join(root, first, 'private')}: EACCES`)), run.stdout);
  assert.ok(lines.some((line) => line.startsWith(`skipped ${join(root, vanishing)}: ENOENT`)), run.stdout);
  assert.equal(lines.filter((line) => line.startsWith('stopped at ')).length, 1, run.stdout);
  assert.ok(lines.some((line) => line.includes(`holds ${Limits.pages} pages`)), run.stdout);
  assert.equal(copied.pages, Limits.pages);
});

test('the real-pages suite passes on a root that holds them beside the real documentation', () => {
  const root = join(scratch, 'machine');
  for (const name of Object.keys(DocFolders)) {
    mkdirSync(join(root, name), { recursive: true });
    symlinkSync(join(process.env.QUILLMOOR_REAL_DOC_ROOT || '/usr/share/doc', name), join(root, name, 'real'));
  }
  brokenFolder(join(root, 'lintian'));
  // A suite of its own, not a child of this one's runner.
  const env = { ...process.env, QUILLMOOR_DOC_ROOT: root };
  delete env.NODE_TEST_CONTEXT;
  const suite = spawnSync(process.execPath, ['--test', 'realpages.test.mjs'], { encoding: 'utf8', env });
  assert.equal(suite.status, 0, suite.stdout + suite.stderr);
  assert.match(suite.stdout, /real pages: skipped .*legacy-ja: ENOENT/);
  assert.match(suite.stdout, /# fail 0/);
});
