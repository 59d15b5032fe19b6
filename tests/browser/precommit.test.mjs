// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The commit hook of .pre-commit-hooks.yaml with Debian's pre-commit, offline: the hook file is
// committed to a local repository that stands for this one, and a site's repository uses it with
// the README's configuration lines.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';

const cliPath = resolve(process.env.QUILLMOOR_CLI);
const top = resolve('..', '..');
const readme = readFileSync(join(top, 'README.md'), 'utf8');

let work;
let environment;

function inFolder(folder, program, args) {
  return spawnSync(program, args, { cwd: folder, encoding: 'utf8', env: environment });
}

function git(folder, ...args) {
  const result = inFolder(folder, 'git', args);
  assert.equal(result.status, 0, result.stderr);
  return result.stdout.trim();
}

// The README's lines for a site's .pre-commit-config.yaml, with the local repository and its
// commit in place of the published ones.
function readmeConfiguration(repository, rev) {
  const section = readme.slice(readme.indexOf('### A commit hook'));
  const start = section.indexOf('```yaml\n') + '```yaml\n'.length;
  return section
    .slice(start, section.indexOf('```', start))
    .replace(/repo: .*/, `repo: ${repository}`)
    .replace(/rev: .*/, `rev: ${rev}`);
}

let site;

before(() => {
  work = mkdtempSync(join(tmpdir(), 'quillmoor-pre-commit-'));
  environment = {
    ...process.env,
    PATH: `${dirname(cliPath)}:${process.env.PATH}`,
    HOME: work,
    PRE_COMMIT_HOME: join(work, 'cache'),
    GIT_AUTHOR_NAME: 'Test',
    GIT_AUTHOR_EMAIL: 'test@example.invalid',
    GIT_COMMITTER_NAME: 'Test',
    GIT_COMMITTER_EMAIL: 'test@example.invalid',
    GIT_CONFIG_NOSYSTEM: '1',
  };
  const hooks = join(work, 'quillmoor');
  mkdirSync(hooks);
  git(hooks, 'init', '-q');
  copyFileSync(join(top, '.pre-commit-hooks.yaml'), join(hooks, '.pre-commit-hooks.yaml'));
  git(hooks, 'add', '.pre-commit-hooks.yaml');
  git(hooks, 'commit', '-q', '-m', 'The hook');
  const rev = git(hooks, 'rev-parse', 'HEAD');

  site = join(work, 'site');
  mkdirSync(join(site, 'docs'), { recursive: true });
  git(site, 'init', '-q');
  writeFileSync(join(site, '.pre-commit-config.yaml'), readmeConfiguration(hooks, rev));
  git(site, 'add', '.pre-commit-config.yaml');
  git(site, 'commit', '-q', '-m', 'Configuration');
  const install = inFolder(site, 'pre-commit', ['install']);
  assert.equal(install.status, 0, install.stderr);
});

after(() => {
  if (work) {
    rmSync(work, { recursive: true, force: true });
  }
});

describe('the commit hook', () => {
  test('a commit that adds an address in plain text is refused with the finding', () => {
    writeFileSync(join(site, 'docs', 'contact.html'), '<!DOCTYPE html>\n<p>Write to jane@example.org</p>\n');
    git(site, 'add', 'docs/contact.html');
    const commit = inFolder(site, 'git', ['commit', '-m', 'Contact page']);
    assert.notEqual(commit.status, 0);
    assert.match(
      commit.stdout + commit.stderr,
      /docs\/contact\.html:2:13: jane@example\.org: would become a link that opens it when clicked/,
    );
    assert.equal(inFolder(site, 'git', ['rev-list', '--count', 'HEAD']).stdout.trim(), '1');
  });

  test('a clean commit goes through', () => {
    const rewrite = inFolder(site, cliPath, ['--pages', '--in-place', 'docs/']);
    assert.equal(rewrite.status, 0, rewrite.stderr);
    git(site, 'add', 'docs/contact.html');
    const commit = inFolder(site, 'git', ['commit', '-m', 'Contact page, scrambled']);
    assert.equal(commit.status, 0, commit.stdout + commit.stderr);
    assert.equal(inFolder(site, 'git', ['rev-list', '--count', 'HEAD']).stdout.trim(), '2');
  });
});
