// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The page mode on pages that real documentation generators wrote (DocBook in English, Japanese
// and Chinese, SQLite's pages with URLs in running text, Asciidoctor, kramdown, Texinfo, gtk-doc,
// from a named selection of Debian's packages: support/docPages.mjs, and libxslt's ISO-8859-1
// pages in real-pages/): the tool rewrites a copy of them in place, and Chromium checks every
// changed page. Each link the tool made opens an address that the page showed before; neither
// the rendered text nor the bytes of any page, harvested, show an address that the tool did not
// name; a page it did not change keeps every byte; a second run changes nothing.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { serveBeforeAndAfter, withoutOwnBlock } from './support/beforeAndAfter.mjs';
import { copyDocPages, docRoot } from './support/docPages.mjs';
import { Harvesters } from './support/harvesters.mjs';
import { readMailto } from './support/mailto.mjs';

const cliPath = process.env.QUILLMOOR_CLI;

const work = mkdtempSync(join(tmpdir(), 'quillmoor-real-'));
const original = join(work, 'original');
const site = join(work, 'site');

copyDocPages(docRoot(), join(original, 'doc'), (line) => console.log(`real pages: ${line}`));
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
const Finding = /^quillmoor-cli: (.+?):\d+:\d+: (.+?): (refused|in |inside |split |shown |a mailto|the link|left in plain|a script here|not an HTML|the page's|part of a URL|a remote|a pattern|runs on|a message ID|a link in the page)/;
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

const served = serveBeforeAndAfter(original, site, work);

const lower = (addresses) => addresses.map((address) => address.toLowerCase());
// A harvester's run is named where the tool named it or the run it stands in: a pattern
// ("debian-devel-{french,spanish}@lists.debian.org") holds "spanish}@lists.debian.org".
const namedIn = (reported, address) => [...reported].some((name) => name.endsWith(address));
// What a harvester collects that could receive mail: a pattern matcher also takes XPath such as
// "key/@match", which no mail program could send to.
const mailable = (addresses) => addresses.filter((address) => /^[^@\s/]+@[^@\s/]+\.[^@\s./]+$/.test(address));

// What a reader of the page sees: its rendered text, and the addresses its mailto: links open.
async function shownAddresses(origin, page) {
  await served.tab.visit(origin + encodeURI(page));
  const { text, mailtos } = await served.tab.page.evaluate(() => ({
    text: document.body ? document.body.innerText : '',
    mailtos: [...document.querySelectorAll('a[href]')]
      .map((link) => link.href)
      .filter((href) => href.toLowerCase().startsWith('mailto:')),
  }));
  const fromLinks = mailtos.flatMap((href) => readMailto(href).recipients);
  return { text, addresses: new Set(lower([...Harvesters['get-emails'](text), ...fromLinks])) };
}

test('the site holds real generators\' pages, and the tool rewrites some of them', () => {
  assert.ok(pages.length >= 20, `only ${pages.length} pages under ${docRoot()}`);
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
    const before = await shownAddresses(served.original.origin, page);
    await served.tab.visit(served.site.origin + encodeURI(page));
    const links = served.tab.page.locator('a[onclick^="javascript:unScramble("]');
    const count = await links.count();
    for (let k = 0; k < count; k += 1) {
      const urls = await served.tab.navigationsDuring(() => links.nth(k).dispatchEvent('click'), 100);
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
    await served.tab.visit(served.site.origin + encodeURI(page));
    const text = await served.tab.page.evaluate(() => (document.body ? document.body.innerText : ''));
    const reported = named.get(page) ?? new Set();
    // A harvester that reads "name at domain" in prose ("preserved at www.mail-archive.com")
    // finds what the page never wrote with an at sign; what the tool reads is what it wrote.
    const written = (address) => text.toLowerCase().includes(address);
    for (const [harvester, harvest] of Object.entries(Harvesters)) {
      const unnamed = lower(mailable(harvest(text)))
        .filter(written)
        .filter((address) => !namedIn(reported, address));
      assert.deepEqual(unnamed, [], `${harvester} on ${page}`);
    }
  }
});

test('a page the tool did not change keeps every byte', () => {
  for (const page of pages.filter((page) => !changed.includes(page))) {
    assert.ok(readFileSync(join(original, page)).equals(readFileSync(join(site, page))), page);
  }
});

test('the bytes of every page, harvested, hold no address that the tool did not name', () => {
  for (const page of pages) {
    const bytes = withoutOwnBlock(readFileSync(join(site, page), 'latin1'));
    const reported = named.get(page) ?? new Set();
    const unnamed = lower(mailable(Harvesters['get-emails'](bytes))).filter((address) => !namedIn(reported, address));
    assert.deepEqual(unnamed, [], page);
  }
});

test("in Japanese and Chinese pages the words around an address stay, and its link reads the page's language", () => {
  const asian = changed.filter((page) => /\.(ja|zh-cn)\.html$/.test(page));
  assert.ok(asian.length >= 2, `changed: ${changed.join(' ')}`);
  // What the links read there, written out by hand: the phrase in running text, and the word
  // where the address stood in angle brackets after a name.
  const linkTexts = { ja: ['このメールアドレス', 'メール'], 'zh-cn': ['此电子邮件地址', '电子邮件'] };
  // The links and the block are ASCII but for their text: every other character of the page
  // stands as it stood.
  const beyondAscii = (html) => html.replace(/[\x00-\x7F]+/g, '');
  let languagesRead = 0;
  for (const page of asian) {
    const texts = linkTexts[page.match(/\.(ja|zh-cn)\.html$/)[1]];
    const before = readFileSync(join(original, page), 'utf8');
    let after = withoutOwnBlock(readFileSync(join(site, page), 'utf8'));
    // DocBook marks the language on the book's first page only: the other pages name none, and
    // their links read English, unmarked, as a page in no known language gets.
    const marked = /\s(xml:)?lang="(ja|zh-cn)"/i.test(before);
    const read = texts.filter((text) => after.includes(`>${text}</a>`));
    assert.equal(read.length > 0, marked, `${page}: links in its language: ${read}`);
    languagesRead += marked ? 1 : 0;
    for (const text of texts) {
      after = after.replaceAll(`>${text}</a>`, '></a>');
    }
    assert.equal(beyondAscii(after), beyondAscii(before), page);
  }
  assert.ok(languagesRead > 0, 'no page that names its language was changed');
});
