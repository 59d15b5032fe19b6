// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The decoder of the --csp and --nonce forms on pages as sites build them: two snippets on one
// page, the decoder in it twice, and links that a page script adds after the page has loaded.
// Each click or Enter on a link asks for exactly one mailto: navigation, to exactly its address;
// a click with Ctrl or the middle button never asks for one.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { startBrowsing } from './support/browser.mjs';
import { readMailto } from './support/mailto.mjs';
import { startPageServer } from './support/pageServer.mjs';
import { decoderScript, scramble } from './support/quillmoorCli.mjs';

const Nonce = 'ZGVjb2Rlci10ZXN0LW5vbmNl';
const FirstSnippet = ['jane.doe@example.org', 'sales@example.com'];
const SecondSnippet = ['"room #12"@example.net'];
const AddedLater = ['a1@example.org', 'b2@example.org', 'c3@example.org', 'd4@example.org', 'e5@example.org'];

// Moves the links of the <template> into the page once it has loaded, by DOM calls.
const AddLinks = `window.addEventListener('load', function () {
  setTimeout(function () {
    var later = document.getElementById('later');
    document.getElementById('added').appendChild(later.content.cloneNode(true));
  }, 50);
});
`;

function page({ options, scriptTag }) {
  const first = scramble(FirstSnippet, { options });
  const second = scramble(SecondSnippet, { options });
  const later = scramble(AddedLater, { options });
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Contact</title></head>
<body>
<div id="first">${first}</div>
<div id="second">${second}</div>
<div id="added"></div>
<template id="later">${later}</template>
${scriptTag}
</body></html>
`;
}

const Forms = [
  {
    name: '--csp',
    path: '/csp',
    policy: "default-src 'self'",
    body: page({ options: ['--csp'], scriptTag: '<script src="/add-links.js"></script>' }),
  },
  {
    name: '--nonce',
    path: '/nonce',
    policy: `default-src 'self'; script-src 'nonce-${Nonce}'`,
    body: page({ options: ['--nonce', Nonce], scriptTag: `<script nonce="${Nonce}">${AddLinks}</script>` }),
  },
];
const Recipients = [...FirstSnippet, ...SecondSnippet, ...AddedLater];

const work = mkdtempSync(join(tmpdir(), 'quillmoor-decoder-'));
let server;
let browser;
let tab;

before(async () => {
  const pages = new Map([
    ['/quillmoor.js', { body: readFileSync(decoderScript(work), 'utf8'), headers: { 'content-type': 'text/javascript' } }],
    ['/add-links.js', { body: AddLinks, headers: { 'content-type': 'text/javascript' } }],
  ]);
  for (const form of Forms) {
    pages.set(form.path, { body: form.body, headers: { 'content-security-policy': form.policy } });
  }
  server = await startPageServer(pages);
  ({ browser, tab } = await startBrowsing());
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(work, { recursive: true, force: true });
});

async function visitWithAllLinks(form) {
  await tab.visit(server.origin + form.path);
  const links = tab.page.locator('a[data-quillmoor-local]');
  await assert.doesNotReject(links.nth(Recipients.length - 1).waitFor({ timeout: 5000 }), 'the added links arrived');
  assert.equal(await links.count(), Recipients.length);
  // Once with each snippet, and once more with the links added later.
  assert.equal((form.body.match(/Opens the e-mail links|<script src="\/quillmoor\.js"/g) ?? []).length, 3);
  return links;
}

function recipientsOf(urls) {
  return urls.map((url) => readMailto(url).recipients);
}

for (const form of Forms) {
  describe(`the ${form.name} decoder, included twice, with links added after load`, () => {
    test('a click asks for exactly one mail to exactly its address', async () => {
      const links = await visitWithAllLinks(form);
      for (const [k, recipient] of Recipients.entries()) {
        const urls = await tab.navigationsDuring(() => links.nth(k).click());
        assert.deepEqual(recipientsOf(urls), [[recipient]], `link ${k}`);
      }
      assert.deepEqual(tab.consoleErrors, []);
      assert.deepEqual(tab.navigations, []);
    });

    test('Enter on a focused link does the same', async () => {
      const links = await visitWithAllLinks(form);
      for (const k of [0, SecondSnippet.length + FirstSnippet.length - 1, Recipients.length - 1]) {
        await links.nth(k).focus();
        const urls = await tab.navigationsDuring(() => tab.page.keyboard.press('Enter'));
        assert.deepEqual(recipientsOf(urls), [[Recipients[k]]], `link ${k}`);
      }
      assert.deepEqual(tab.navigations, []);
    });

    test('a Ctrl click or a middle click asks for no mail and breaks nothing', async () => {
      const links = await visitWithAllLinks(form);
      const opened = [];
      const onPage = (page) => opened.push(page);
      tab.page.context().on('page', onPage);
      try {
        // The browser may open the fallback page in a new tab, as for any link.
        const mails = (urls) => urls.filter((url) => url.startsWith('mailto:'));
        for (const k of [0, Recipients.length - 1]) {
          assert.deepEqual(mails(await tab.navigationsDuring(() => links.nth(k).click({ modifiers: ['Control'] }))), []);
          assert.deepEqual(mails(await tab.navigationsDuring(() => links.nth(k).click({ button: 'middle' }))), []);
        }
        assert.deepEqual(tab.navigations, [], 'the page itself stays where it is');
      } finally {
        tab.page.context().off('page', onPage);
        await Promise.all(opened.map((page) => page.close()));
      }
      assert.deepEqual(tab.consoleErrors, []);
      // And a plain click still works afterwards.
      const urls = await tab.navigationsDuring(() => links.nth(0).click());
      assert.deepEqual(recipientsOf(urls), [[Recipients[0]]]);
    });
  });
}
