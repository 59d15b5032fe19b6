// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The tool's forms for today's sites, each in Chromium: the window's own, --csp on a page served
// with a strict Content Security Policy, and --nonce under a nonce policy; with the common link
// text, one given with --link-text and one given per address; under the window's address rules
// and the Internet standards' (--rules=rfc).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { HtmlValidate } from 'html-validate';

import { tellTalesOf } from './addresses.mjs';
import { startBrowsing } from './support/browser.mjs';
import { Harvesters } from './support/harvesters.mjs';
import { readMailto } from './support/mailto.mjs';
import { pageAround, startPageServer } from './support/pageServer.mjs';
import { decoderScript, falseAddressesOf, scramble } from './support/quillmoorCli.mjs';

const Nonce = 'dGVzdC1ub25jZS0xMjM0';
const Forms = [
  { name: 'the window\'s form', options: [], policy: null },
  { name: '--csp', options: ['--csp'], policy: "default-src 'self'" },
  { name: '--nonce', options: ['--nonce', Nonce], policy: `default-src 'self'; script-src 'nonce-${Nonce}'` },
];
const RuleSets = [
  {
    name: 'the window\'s rules',
    options: [],
    addresses: [
      { typed: 'jane.doe@example.org' },
      { typed: '"room #12, 2nd floor"@example.com' },
      { typed: 'a~#@c.com' },
    ],
  },
  {
    name: '--rules=rfc',
    options: ['--rules=rfc'],
    addresses: [
      { typed: 'jane+news@example.org' },
      { typed: "o'brien@example.ie" },
      { typed: 'hello@studio.photography' },
      { typed: 'info@b\u00fccher.example', recipient: 'info@xn--bcher-kva.example' },
    ],
  },
];
const LinkTexts = [
  { name: 'the common text', options: [], textOf: () => 'Email me!' },
  { name: '--link-text', options: ['--link-text', 'Write to us'], textOf: () => 'Write to us' },
  { name: 'a text per address', options: [], perAddress: true, textOf: (k) => `Write to <desk ${k}> & co` },
];

const work = mkdtempSync(join(tmpdir(), 'quillmoor-forms-'));
const decoder = readFileSync(decoderScript(work), 'utf8');
const validator = new HtmlValidate({ extends: ['html-validate:recommended'] });

const pages = new Map([['/quillmoor.js', { body: decoder, headers: { 'content-type': 'text/javascript' } }]]);
const cases = [];
for (const form of Forms) {
  for (const rules of RuleSets) {
    for (const linkText of LinkTexts) {
      const path = `/${cases.length}`;
      const typed = rules.addresses.map(({ typed }, k) => (linkText.perAddress ? `${typed}=${linkText.textOf(k)}` : typed));
      const falseAddresses = cases.length % 2 === 0;
      const snippet = scramble(typed, { falseAddresses, options: [...form.options, ...rules.options, ...linkText.options] });
      const body = pageAround(snippet);
      pages.set(path, { body, headers: form.policy ? { 'content-security-policy': form.policy } : {} });
      cases.push({
        path,
        form,
        name: `${form.name}, ${rules.name}, ${linkText.name}`,
        body,
        snippet,
        falseAddresses,
        recipients: rules.addresses.map(({ typed, recipient }) => recipient ?? typed),
        texts: rules.addresses.map((_, k) => linkText.textOf(k)),
      });
    }
  }
}

let server;
let browser;
let tab;
let scriptsOff;

before(async () => {
  server = await startPageServer(pages);
  ({ browser, tab, scriptsOff } = await startBrowsing());
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(work, { recursive: true, force: true });
});

for (const row of cases) {
  describe(row.name, () => {
    test('link k, named by its text, opens a mail to address k with no console error', async () => {
      await tab.visit(server.origin + row.path);
      for (const [k, recipient] of row.recipients.entries()) {
        const link = tab.page.getByRole('link', { name: row.texts[k], exact: true });
        assert.equal(await link.count(), row.texts.filter((text) => text === row.texts[k]).length);
        const { recipients, headerFields, fragment } = readMailto(await tab.clickForNavigation(link.nth(row.texts.slice(0, k).filter((text) => text === row.texts[k]).length)));
        assert.deepEqual(recipients, [recipient], `link ${k}`);
        assert.equal(headerFields, null);
        assert.equal(fragment, null);
      }
      assert.deepEqual(tab.consoleErrors, [], 'console errors, Content Security Policy violations among them');
      assert.deepEqual(tab.dialogs, []);
      assert.deepEqual(tab.navigations, []);
    });

    test('without scripts the links lead to the fallback page', async () => {
      const page = await scriptsOff.newPage();
      await page.goto(server.origin + row.path);
      await page.getByRole('link', { name: row.texts[0], exact: true }).first().click();
      await page.waitForURL(`${server.origin}/quillmoor.html`);
      await page.close();
    });

    test('neither the source nor the rendered text gives a real address away', async () => {
      await tab.visit(server.origin + row.path);
      const rendered = await tab.page.locator('body').innerText();
      for (const text of [row.body, rendered]) {
        for (const recipient of row.recipients) {
          for (const tellTale of tellTalesOf(recipient)) {
            assert.ok(!text.includes(tellTale), `${tellTale} stands in the page`);
          }
        }
        for (const [name, harvest] of Object.entries(Harvesters)) {
          const found = harvest(text).map((address) => address.toLowerCase());
          assert.deepEqual(row.recipients.filter((recipient) => found.includes(recipient.toLowerCase())), [], name);
        }
      }
      if (row.falseAddresses) {
        const decoys = falseAddressesOf(row.snippet);
        assert.equal(decoys.length, 26);
        const found = new Set(Harvesters['get-emails'](row.body).map((address) => address.toLowerCase()));
        assert.deepEqual(decoys.filter((decoy) => !found.has(decoy.toLowerCase())), []);
      }
    });

    if (row.form.policy) {
      test('html-validate finds nothing wrong with the page', async () => {
        const report = await validator.validateString(row.body);
        assert.deepEqual(report.results.flatMap((result) => result.messages.map((message) => `${message.ruleId}: ${message.message}`)), []);
      });
    }
  });
}

describe('the page mode\'s inserted block', () => {
  for (const options of [[], ['--csp'], ['--nonce', Nonce]]) {
    test(`html-validate finds nothing wrong with a rewritten page (${options.join(' ') || 'script form'})`, async () => {
      const page = join(work, 'page.html');
      writeFileSync(page, pageAround('<p>Write to <a href="mailto:jane@example.org?subject=Hi">Jane</a> or bob@example.com.</p>'));
      const rewritten = execFileSync(process.env.QUILLMOOR_CLI, ['--pages', '--false-addresses', ...options, page], { encoding: 'utf8' });
      const report = await validator.validateString(rewritten);
      assert.deepEqual(report.results.flatMap((result) => result.messages.map((message) => `${message.ruleId}: ${message.message}`)), []);
    });
  }
});
