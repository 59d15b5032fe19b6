// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The generated text where it lives: pasted into a page, clicked in Chromium, and put in front
// of programs that collect addresses. One browser serves the whole suite.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { Addresses, EveryByteAddresses, tellTalesOf } from './addresses.mjs';
import { startBrowsing } from './support/browser.mjs';
import { Harvesters } from './support/harvesters.mjs';
import { readMailto } from './support/mailto.mjs';
import { pageAround, startPageServer } from './support/pageServer.mjs';
import { falseAddressesOf, scramble } from './support/quillmoorCli.mjs';
import { decodedScriptStrings } from './support/scriptStrings.mjs';

const AllOnOnePage = '/all';
const EveryBytePage = '/every-byte';
const allAddresses = Addresses.map((row) => row.address);

function pathOf(index, falseAddresses) {
  return `/${index}${falseAddresses ? '-decoys' : ''}`;
}

const pages = new Map();
for (const falseAddresses of [false, true]) {
  Addresses.forEach(({ address }, index) => {
    pages.set(pathOf(index, falseAddresses), pageAround(scramble([address], { falseAddresses })));
  });
}
const allOnOneSnippet = scramble(allAddresses, { falseAddresses: true });
pages.set(AllOnOnePage, pageAround(allOnOneSnippet));
pages.set(EveryBytePage, pageAround(scramble(EveryByteAddresses)));

let server;
let browser;
let tab;
let scriptsOff;
let allOnOneText;

before(async () => {
  server = await startPageServer(pages);
  ({ browser, tab, scriptsOff } = await startBrowsing());
  await tab.visit(server.origin + AllOnOnePage);
  allOnOneText = await tab.page.locator('body').innerText();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// The one recipient that a mail program reads from the address the page navigates to: a second
// recipient, header fields or a fragment mean that the address was cut short.
function recipientOf(navigation) {
  const { recipients, headerFields, fragment } = readMailto(navigation);
  assert.equal(recipients.length, 1, `${navigation} names ${recipients.length} recipients`);
  assert.equal(headerFields, null, `${navigation} has header fields`);
  assert.equal(fragment, null, `${navigation} has a fragment`);
  return recipients[0];
}

// Clicks each link of a page in turn: link k must open a mail to addresses[k], and the page must
// stay as it is, with no alert.
async function assertLinksOpen(path, addresses) {
  await tab.visit(server.origin + path);
  const links = tab.page.getByRole('link', { name: 'Email me!' });
  assert.equal(await links.count(), addresses.length);
  for (const [index, address] of addresses.entries()) {
    assert.equal(recipientOf(await tab.clickForNavigation(links.nth(index))), address, `link ${index}`);
  }
  assert.equal(tab.page.url(), server.origin + path);
  assert.equal(await tab.page.locator('#after').count(), 1);
  assert.deepEqual(tab.navigations, []);
  assert.deepEqual(tab.dialogs, []);
}

function assertNoTraceIn(text, addresses, where) {
  for (const address of addresses) {
    for (const tellTale of tellTalesOf(address)) {
      assert.ok(!text.includes(tellTale), `${where} holds ${tellTale}`);
    }
  }
}

for (const falseAddresses of [false, true]) {
  const variant = falseAddresses ? 'with false addresses' : 'without false addresses';
  describe(`one address a page, ${variant}`, () => {
    Addresses.forEach(({ name, address }, index) => {
      const path = pathOf(index, falseAddresses);
      test(`${name}: the link opens a mail to the address`, () => assertLinksOpen(path, [address]));
      test(`${name}: the page source holds no trace of it`, () => {
        assertNoTraceIn(pages.get(path), [address], 'the page source');
      });
    });
  });
}

describe('every address on one page', () => {
  test('link k opens a mail to address k', () => assertLinksOpen(AllOnOnePage, allAddresses));

  test('neither the source nor the rendered text shows an address', () => {
    assertNoTraceIn(pages.get(AllOnOnePage), allAddresses, 'the page source');
    assertNoTraceIn(allOnOneText, allAddresses, 'the rendered text');
  });

  test('without scripts the links lead to /quillmoor.html', async () => {
    const page = await scriptsOff.newPage();
    for (const index of [0, allAddresses.length - 1]) {
      await page.goto(server.origin + AllOnOnePage);
      await page.getByRole('link', { name: 'Email me!' }).nth(index).click();
      await page.waitForURL(`${server.origin}/quillmoor.html`);
      assert.equal(await page.locator('#scripts-off').count(), 1);
    }
  });
});

describe('a quoted local part holding each byte value from 1 to 255', () => {
  test('link k opens a mail to address k', () => assertLinksOpen(EveryBytePage, EveryByteAddresses));
});

// The real addresses among what a harvester found, also where it changed their case.
function realAddressesAmong(found) {
  const lowered = new Set(found.map((address) => address.toLowerCase()));
  return allAddresses.filter((address) =>
    tellTalesOf(address).some((tellTale) => lowered.has(tellTale.toLowerCase())),
  );
}

describe('harvesters on the page with every address', () => {
  const source = pages.get(AllOnOnePage);
  const decoys = falseAddressesOf(allOnOneSnippet);

  test('the page carries 26 false addresses', () => {
    assert.equal(decoys.length, 26);
  });

  for (const [name, harvest] of Object.entries(Harvesters)) {
    test(`${name} finds no real address in the page source`, () => {
      assert.deepEqual(realAddressesAmong(harvest(source)), []);
    });

    test(`${name} finds no real address in the rendered text`, () => {
      assert.deepEqual(realAddressesAmong(harvest(allOnOneText)), []);
    });

    test(`${name} finds all 26 false addresses in the page source`, () => {
      const found = new Set(harvest(source).map((address) => address.toLowerCase()));
      assert.deepEqual(decoys.filter((decoy) => !found.has(decoy.toLowerCase())), []);
    });
  }
});

describe('an attacker that decodes every script string', () => {
  const strings = decodedScriptStrings(pages.get(AllOnOnePage));

  test('reads the escaped halves back', () => {
    assert.ok(strings.includes('jane.doe'), 'the local part of the first address is among the strings');
    assert.ok(strings.includes('example.org'), 'its domain is among the strings');
  });

  test('finds no real address in any single string', () => {
    for (const text of strings) {
      assertNoTraceIn(text, allAddresses, 'a script string');
      assert.deepEqual(realAddressesAmong(Harvesters['get-emails'](text)), []);
    }
  });
});
