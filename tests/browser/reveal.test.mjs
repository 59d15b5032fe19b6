// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// --reveal in every form, in Chromium under the policy each form is for: one click (or Enter)
// asks for exactly one mail to the address, and the link then reads that address, set as text;
// the page as served still holds no address, and the harvesters find none in it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { tellTalesOf } from './addresses.mjs';
import { startBrowsing } from './support/browser.mjs';
import { Harvesters } from './support/harvesters.mjs';
import { readMailto } from './support/mailto.mjs';
import { pageAround, startPageServer } from './support/pageServer.mjs';
import { decoderScript, scramble } from './support/quillmoorCli.mjs';

const Nonce = 'cmV2ZWFsLXRlc3Q=';
const Typed = ['jane.doe@example.org', '"room #12, 2nd floor"@example.com', 'a~#@c.com'];
const Policies = {
  none: null,
  csp: "default-src 'self'",
  nonce: `default-src 'self'; script-src 'nonce-${Nonce}'`,
};

const work = mkdtempSync(join(tmpdir(), 'quillmoor-reveal-'));

// A page of one's own, rewritten by the page mode: a plain address and a link with a subject.
function rewrittenPage(options) {
  const page = join(work, 'page.html');
  writeFileSync(page, pageAround('<p>Write to jane.doe@example.org or <a href="mailto:bob@example.com?subject=Hi">Bob</a>.</p>'));
  return execFileSync(process.env.QUILLMOOR_CLI, ['--pages', '--reveal', ...options, page], { encoding: 'utf8' });
}

const Forms = [
  { name: 'the script form', path: '/script', policy: Policies.none, body: pageAround(scramble(Typed, { options: ['--reveal'] })), shows: Typed },
  { name: '--csp', path: '/csp', policy: Policies.csp, body: pageAround(scramble(Typed, { options: ['--reveal', '--csp'] })), shows: Typed },
  { name: '--nonce', path: '/nonce', policy: Policies.nonce, body: pageAround(scramble(Typed, { options: ['--reveal', '--nonce', Nonce] })), shows: Typed },
  { name: 'the page mode', path: '/pages', policy: Policies.none, body: rewrittenPage([]), shows: ['jane.doe@example.org', 'bob@example.com'] },
  { name: 'the page mode with --csp', path: '/pages-csp', policy: Policies.csp, body: rewrittenPage(['--csp']), shows: ['jane.doe@example.org', 'bob@example.com'] },
];

let server;
let browser;
let tab;

before(async () => {
  const pages = new Map([['/quillmoor.js', { body: readFileSync(decoderScript(work), 'utf8'), headers: { 'content-type': 'text/javascript' } }]]);
  for (const form of Forms) {
    pages.set(form.path, { body: form.body, headers: form.policy ? { 'content-security-policy': form.policy } : {} });
  }
  server = await startPageServer(pages);
  ({ browser, tab } = await startBrowsing());
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(work, { recursive: true, force: true });
});

const linkSelector = 'a[onclick*="unScramble("], a[data-quillmoor-local]';

for (const form of Forms) {
  describe(`--reveal, ${form.name}`, () => {
    test('a click opens one mail, and the link then reads the exact address', async () => {
      await tab.visit(server.origin + form.path);
      const links = tab.page.locator(linkSelector);
      assert.equal(await links.count(), form.shows.length);
      for (const [k, address] of form.shows.entries()) {
        assert.notEqual(await links.nth(k).textContent(), address);
        const urls = await tab.navigationsDuring(() => links.nth(k).click());
        assert.equal(urls.length, 1, `link ${k}: ${urls}`);
        assert.deepEqual(readMailto(urls[0]).recipients, [address]);
        assert.equal(await links.nth(k).textContent(), address, `link ${k}`);
        assert.equal(await links.nth(k).evaluate((link) => link.children.length), 0, 'set as text, not markup');
      }
      assert.deepEqual(tab.consoleErrors, []);
      assert.deepEqual(tab.navigations, []);
    });

    test('Enter on a focused link does the same', async () => {
      await tab.visit(server.origin + form.path);
      const link = tab.page.locator(linkSelector).first();
      await link.focus();
      const urls = await tab.navigationsDuring(() => tab.page.keyboard.press('Enter'));
      assert.equal(urls.length, 1);
      assert.equal(await link.textContent(), form.shows[0]);
    });

    test('the page as served holds no address, and the harvesters find none', () => {
      for (const address of form.shows) {
        for (const tellTale of tellTalesOf(address)) {
          assert.ok(!form.body.includes(tellTale), `${tellTale} stands in the page`);
        }
      }
      for (const [name, harvest] of Object.entries(Harvesters)) {
        const found = harvest(form.body).map((address) => address.toLowerCase());
        assert.deepEqual(form.shows.filter((address) => found.includes(address.toLowerCase())), [], name);
      }
    });
  });
}
