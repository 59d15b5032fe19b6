// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The page mode on pages that real documentation generators wrote (docutils, DocBook, Texinfo,
// Doxygen, gtk-doc and others, as Debian's packages install them under /usr/share/doc, and
// libxslt's ISO-8859-1 pages in real-pages/): the tool rewrites a copy of them in place, and
// Chromium checks every changed page. Each link the tool made opens an address that the page
// showed before; the rendered text, harvested, shows no address that the tool did not name; a
// page it did not change keeps every byte; a second run changes nothing.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { startBrowsing } from './support/browser.mjs';
import { Harvesters } from './support/harvesters.mjs';
import { readMailto } from './support/mailto.mjs';
import { startSiteServer } from './support/pageServer.mjs';

const cliPath = process.env.QUILLMOOR_CLI;
const DocRoot = '/usr/share/doc';

const work = mkdtempSync(join(tmpdir(), 'quillmoor-real-'));
const original = join(work, 'original');
const site = join(work, 'site');

function hasPages(folder) {
  try {
    return readdirSync(folder, { recursive: true }).some((name) => name.endsWith('.html'));
  } catch {
    return false;
  }
}

for (const name of readdirSync(DocRoot)) {
  const folder = join(DocRoot, name);
  if (statSync(folder).isDirectory() && hasPages(folder)) {
    cpSync(folder, join(original, 'doc', name), { recursive: true, dereference: true });
  }
}
cpSync('real-pages', join(original, 'fixtures'), { recursive: true });
cpSync(original, site, { recursive: true });

const pages = readdirSync(original, { recursive: true })
  .filter((name) => name.endsWith('.html') && statSync(join(original, name)).isFile())
  .map((name) => `/${name}`)
  .sort();

const rewrite = () => spawnSync(cliPath, ['--pages', '--in-place', site], { encoding: 'utf8' });
const firstRun = rewrite();
const afterFirstRun = new Map(pages.map((page) => [page, readFileSync(join(site, page))]));
const secondRun = rewrite();

// FILE:LINE:COLUMN: ADDRESS: why, for each thing named; the address's page is FILE.
const Finding = /^quillmoor-cli: (.+?):\d+:\d+: (.+?): (refused|in |inside |split |shown |a mailto|the link|left in plain|a script here|not an HTML|the page's)/;
const named = new Map();
for (const line of firstRun.stderr.split('\n')) {
  const match = Finding.exec(line);
  if (match) {
    const page = `/${match[1].slice(site.length + 1)}`;
    if (!named.has(page)) {
      named.set(page, new Set());
    }
    named.get(page).add(match[2].toLowerCase());
  }
}

const changed = pages.filter((page) => !readFileSync(join(original, page)).equals(readFileSync(join(site, page))));

let originalServer;
let siteServer;
let browser;
let tab;

before(async () => {
  originalServer = await startSiteServer(original, { charset: null });
  siteServer = await startSiteServer(site, { charset: null });
  ({ browser, tab } = await startBrowsing());
});

after(async () => {
  await browser?.close();
  await originalServer?.close();
  await siteServer?.close();
  rmSync(work, { recursive: true, force: true });
});

const lower = (addresses) => addresses.map((address) => address.toLowerCase());
// What a harvester collects that could receive mail: a pattern matcher also takes XPath such as
// "key/@match", which no mail program could send to.
const mailable = (addresses) => addresses.filter((address) => /^[^@\s/]+@[^@\s/]+\.[^@\s./]+$/.test(address));

// What a reader of the page sees: its rendered text, and the addresses its mailto: links open.
async function shownAddresses(origin, page) {
  await tab.visit(origin + encodeURI(page));
  const { text, mailtos } = await tab.page.evaluate(() => ({
    text: document.body ? document.body.innerText : '',
    mailtos: [...document.querySelectorAll('a[href]')]
      .map((link) => link.href)
      .filter((href) => href.toLowerCase().startsWith('mailto:')),
  }));
  const fromLinks = mailtos.flatMap((href) => readMailto(href).recipients);
  return { text, addresses: new Set(lower([...Harvesters['get-emails'](text), ...fromLinks])) };
}

test('the site holds real generators\' pages, and the tool rewrites some of them', () => {
  assert.ok(pages.length >= 20, `only ${pages.length} pages under ${DocRoot}`);
  assert.ok(existsSync(join(site, 'fixtures/libxslt/python.html')));
  assert.ok(changed.length >= 2, firstRun.stderr);
  assert.ok([0, 1].includes(firstRun.status), firstRun.stderr);
  assert.doesNotMatch(firstRun.stderr, /cannot (read|write)/);
});

test('a second run over the output changes nothing', () => {
  assert.match(secondRun.stderr, /: \d+ pages read, 0 changed; 0 addresses scrambled, /);
  for (const page of pages) {
    assert.ok(afterFirstRun.get(page).equals(readFileSync(join(site, page))), page);
  }
});

test('every link the tool made opens an address that the page showed before', async () => {
  let clicked = 0;
  for (const page of changed) {
    const before = await shownAddresses(originalServer.origin, page);
    await tab.visit(siteServer.origin + encodeURI(page));
    const links = tab.page.locator('a[onclick^="javascript:unScramble("]');
    const count = await links.count();
    for (let k = 0; k < count; k += 1) {
      const urls = await tab.navigationsDuring(() => links.nth(k).dispatchEvent('click'), 100);
      assert.equal(urls.length, 1, `${page}, link ${k}: ${urls}`);
      const { recipients } = readMailto(urls[0]);
      assert.equal(recipients.length, 1);
      assert.ok(before.addresses.has(recipients[0].toLowerCase()), `${page}: ${recipients[0]} was not in the page`);
      clicked += 1;
    }
  }
  assert.ok(clicked > 0);
});

test('the rendered text of every changed page shows no address that the tool did not name', async () => {
  for (const page of changed) {
    await tab.visit(siteServer.origin + encodeURI(page));
    const text = await tab.page.evaluate(() => (document.body ? document.body.innerText : ''));
    const reported = named.get(page) ?? new Set();
    for (const [harvester, harvest] of Object.entries(Harvesters)) {
      const unnamed = lower(mailable(harvest(text))).filter((address) => !reported.has(address));
      assert.deepEqual(unnamed, [], `${harvester} on ${page}`);
    }
  }
});

test('a page the tool did not change keeps every byte', () => {
  for (const page of pages.filter((page) => !changed.includes(page))) {
    assert.ok(readFileSync(join(original, page)).equals(readFileSync(join(site, page))), page);
  }
});
