// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The page mode on a site as a real generator writes it: Hugo builds tests/browser/site, the
// tool rewrites the output folder in place, and Chromium opens every page and clicks every link.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { startBrowsing } from './support/browser.mjs';
import { Harvesters } from './support/harvesters.mjs';
import { readMailto } from './support/mailto.mjs';
import { startSiteServer } from './support/pageServer.mjs';

const hugo = process.env.HUGO ?? 'hugo';
const cliPath = process.env.QUILLMOOR_CLI;

const work = mkdtempSync(join(tmpdir(), 'quillmoor-site-'));
const built = join(work, 'built');
const site = join(work, 'public');
execFileSync(hugo, ['--source', 'site', '--destination', built, '--quiet']);
cpSync(built, site, { recursive: true });

function pagesOf(folder) {
  return readdirSync(folder, { recursive: true })
    .filter((name) => name.endsWith('.html'))
    .map((name) => `/${name}`)
    .sort();
}

const pages = pagesOf(site);
const rewrite = () => spawnSync(cliPath, ['--pages', '--in-place', site], { encoding: 'utf8' });
const firstRun = rewrite();
const rewritten = new Map(pages.map((page) => [page, readFileSync(join(site, page), 'latin1')]));
const rewrittenAt = new Map(pages.map((page) => [page, statSync(join(site, page)).mtimeMs]));
const secondRun = rewrite();

let server;
let browser;
let tab;
let scriptsOff;

before(async () => {
  server = await startSiteServer(site);
  ({ browser, tab, scriptsOff } = await startBrowsing());
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(work, { recursive: true, force: true });
});

// The header fields of a mailto: URL, as a mail program reads them.
function headersOf(query) {
  if (!query) {
    return [];
  }
  return query.split('&').map((field) => field.split('=').map((part) => decodeURIComponent(part)));
}

// Every address that a reader of the built page could write to, in document order: the mailto:
// links, with their header fields, and the addresses that stand in the text.
async function addressesOfBuiltPage(page) {
  await tab.page.setContent(readFileSync(join(built, page), 'utf8'));
  const found = await tab.page.evaluate(() => {
    const addresses = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT, {
      acceptNode(node) {
        if (node.nodeType === Node.TEXT_NODE) {
          return node.parentElement.closest('a, script, style') ? NodeFilter.FILTER_SKIP : NodeFilter.FILTER_ACCEPT;
        }
        if (node.matches('script, style')) {
          return NodeFilter.FILTER_REJECT;
        }
        return node.matches('a[href^="mailto:" i]') ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_SKIP;
      },
    });
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.nodeType === Node.ELEMENT_NODE) {
        addresses.push({ href: node.getAttribute('href') });
        continue;
      }
      for (const match of node.data.matchAll(/[\w.~#-]+@[\w-]+(?:\.[\w-]+)+/g)) {
        addresses.push({ text: match[0] });
      }
    }
    return addresses;
  });
  return found.map(({ href, text }) => {
    if (text) {
      return { address: text, headers: [] };
    }
    const { recipients, headerFields } = readMailto(href);
    return { address: recipients[0], headers: headersOf(headerFields) };
  });
}

function isSubsequence(lines, of) {
  let at = 0;
  for (const line of of) {
    if (at < lines.length && line === lines[at]) {
      at += 1;
    }
  }
  return at === lines.length;
}

describe('a Hugo site rewritten in place', () => {
  test('the first run scrambles every address and leaves none', () => {
    assert.equal(firstRun.status, 0, firstRun.stderr);
    // The site has no page for visitors without scripts yet: the tool says so once, first.
    const [hint, summary, ...rest] = firstRun.stderr.split('\n');
    assert.match(hint, /holds no quillmoor\.html, where the links lead when scripts are off/);
    assert.match(summary, /^quillmoor-cli: 3 pages read, 3 changed; \d+ addresses scrambled, 0 left in plain text$/);
    assert.deepEqual(rest, ['']);
  });

  test('a second run changes no byte and no time stamp', () => {
    assert.equal(secondRun.status, 0, secondRun.stderr);
    assert.match(secondRun.stderr, /3 pages read, 0 changed; 0 addresses scrambled, 0 left/);
    for (const page of pages) {
      assert.equal(readFileSync(join(site, page), 'latin1'), rewritten.get(page), page);
      assert.equal(statSync(join(site, page)).mtimeMs, rewrittenAt.get(page), page);
    }
  });

  for (const page of pagesOf(built)) {
    describe(page, () => {
      test('every line without an address is kept as it was', () => {
        const original = readFileSync(join(built, page), 'latin1').split('\n').filter((line) => !line.includes('@'));
        assert.ok(isSubsequence(original, rewritten.get(page).split('\n')), 'lines changed');
      });

      test('link k opens a mail to address k of the built page, with its subject and body', async () => {
        const expected = await addressesOfBuiltPage(page);
        assert.ok(expected.length > 0);
        await tab.visit(server.origin + page);
        const links = tab.page.locator('a[onclick*="unScramble"]');
        assert.equal(await links.count(), expected.length);
        for (const [index, { address, headers }] of expected.entries()) {
          const { recipients, headerFields, fragment } = readMailto(await tab.clickForNavigation(links.nth(index)));
          assert.deepEqual(recipients, [address], `link ${index}`);
          assert.deepEqual(headersOf(headerFields), headers, `link ${index}`);
          assert.equal(fragment, null);
        }
        assert.deepEqual(tab.consoleErrors, []);
        assert.deepEqual(tab.dialogs, []);
        assert.deepEqual(tab.navigations, []);
      });

      test('harvesters find no real address in the source or the rendered text', async () => {
        const real = new Set((await addressesOfBuiltPage(page)).map(({ address }) => address.toLowerCase()));
        await tab.visit(server.origin + page);
        const rendered = await tab.page.locator('body').innerText();
        for (const [name, harvest] of Object.entries(Harvesters)) {
          for (const text of [rewritten.get(page), rendered]) {
            const found = harvest(text).filter((address) => real.has(address.toLowerCase()));
            assert.deepEqual(found, [], name);
          }
        }
      });

      test('without scripts a link leads to the fallback page', async () => {
        const tabWithoutScripts = await scriptsOff.newPage();
        await tabWithoutScripts.goto(server.origin + page);
        await tabWithoutScripts.locator('a[onclick*="unScramble"]').first().click();
        await tabWithoutScripts.waitForURL(`${server.origin}/quillmoor.html`);
        await tabWithoutScripts.close();
      });
    });
  }
});

test('the site has the pages Hugo writes', () => {
  assert.deepEqual(pages, ['/contact/index.html', '/index.html', '/team/index.html']);
});
