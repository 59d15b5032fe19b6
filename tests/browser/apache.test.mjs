// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// A dynamic site behind Apache, with the README's filter lines as they stand: every HTML response
// goes through quillmoor-cli --pages - on its way out. CGI scripts stand for the site's pages; an
// image and a JSON file for what must pass untouched.
import assert from 'node:assert/strict';
import { chmodSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { readmeFilterConfiguration, startApache, writeCgiPage } from './support/apacheServer.mjs';
import { startBrowsing } from './support/browser.mjs';
import { readMailto } from './support/mailto.mjs';

const cliPath = resolve(process.env.QUILLMOOR_CLI);
const readme = readFileSync(resolve('..', '..', 'README.md'), 'utf8');

const ContactPage = [
  '<!DOCTYPE html>',
  '<html lang="en"><head><meta charset="utf-8"><link rel="icon" href="data:,"><title>Contact</title></head><body>',
  '<p>Orders: orders@fenwright-teas.example, within a day.</p>',
  '<p><a href="mailto:wholesale@fenwright-teas.example?subject=Wholesale">Our wholesale desk</a></p>',
  '<footer>Kept by webmaster@fenwright-teas.example</footer>',
  '</body></html>',
].join('\n');
const ContactAddresses = [
  'orders@fenwright-teas.example',
  'wholesale@fenwright-teas.example',
  'webmaster@fenwright-teas.example',
];

// A page whose address in a comment cannot be scrambled: the tool ends with status 1.
const PageWithALeftAddress =
  '<!DOCTYPE html><html><head><title>Old</title></head><body>\n' +
  '<!-- old: archive@fenwright-teas.example -->\n<p>Write to orders@fenwright-teas.example</p>\n' +
  '</body></html>';

function largePage() {
  const paragraph = '<p>The tea is picked by hand, dried in the shade and packed the same week.</p>\n';
  const body = paragraph.repeat(Math.ceil((5 * 1024 * 1024) / paragraph.length));
  return (
    '<!DOCTYPE html><html><head><title>Catalogue</title></head><body>\n' +
    '<p>First: orders@fenwright-teas.example</p>\n' +
    body +
    '<p>Last: webmaster@fenwright-teas.example</p>\n</body></html>\n'
  );
}

const Png = Buffer.concat([
  Buffer.from('89504e470d0a1a0a0000000d49484452', 'hex'),
  Buffer.from(' orders@fenwright-teas.example '),
]);
const Json = '{"contact": "orders@fenwright-teas.example", "page": "<p>x@example.org</p>"}\n';

let work;
let apache;
let browser;
let tab;
const large = largePage();

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'quillmoor-apache-'));
  const root = join(work, 'site');
  const cgi = join(work, 'cgi-bin');
  mkdirSync(root);
  mkdirSync(cgi);
  writeFileSync(join(root, 'logo.png'), Png);
  writeFileSync(join(root, 'data.json'), Json);
  const pages = { 'contact.cgi': ContactPage, 'left.cgi': PageWithALeftAddress, 'large.cgi': large };
  for (const [name, page] of Object.entries(pages)) {
    writeCgiPage(cgi, name, page);
  }
  for (const folder of [root, cgi]) {
    chmodSync(folder, 0o755);
  }
  apache = await startApache(work, {
    root,
    cgiFolder: cgi,
    extraConfiguration: readmeFilterConfiguration(readme, cliPath),
  });
  ({ browser, tab } = await startBrowsing());
});

after(async () => {
  await browser?.close();
  await apache?.close();
  if (work) {
    rmSync(work, { recursive: true, force: true });
  }
});

async function fetchBytes(path) {
  const response = await fetch(apache.origin + path);
  return { status: response.status, type: response.headers.get('content-type'), bytes: Buffer.from(await response.arrayBuffer()) };
}

describe('a dynamic site behind Apache with the filter', () => {
  test('the page as served holds no address in plain text', async () => {
    const { status, bytes } = await fetchBytes('/cgi-bin/contact.cgi');
    assert.equal(status, 200);
    const served = bytes.toString('utf8');
    assert.match(served, /unScramble\(2\)/);
    for (const address of ContactAddresses) {
      assert.ok(!served.includes(address), address);
    }
  });

  test('every link opens its mail in Chromium', async () => {
    await tab.visit(`${apache.origin}/cgi-bin/contact.cgi`);
    const links = tab.page.locator('a[onclick*="unScramble"]');
    assert.equal(await links.count(), ContactAddresses.length);
    for (const [index, address] of ContactAddresses.entries()) {
      const { recipients } = readMailto(await tab.clickForNavigation(links.nth(index)));
      assert.deepEqual(recipients, [address]);
    }
    assert.deepEqual(tab.consoleErrors, []);
  });

  test('an image and JSON pass byte for byte', async () => {
    const image = await fetchBytes('/logo.png');
    assert.equal(image.type, 'image/png');
    assert.ok(image.bytes.equals(Png));
    const json = await fetchBytes('/data.json');
    assert.equal(json.type, 'application/json');
    assert.equal(json.bytes.toString('utf8'), Json);
  });

  test('a 5 MB page comes through whole', async () => {
    const { status, bytes } = await fetchBytes('/cgi-bin/large.cgi');
    assert.equal(status, 200);
    const served = bytes.toString('utf8');
    const paragraphs = (text) => text.split('<p>The tea is picked').length;
    assert.equal(paragraphs(served), paragraphs(large));
    assert.ok(served.endsWith('</script>\r\n</body></html>\n'), served.slice(-80));
    assert.ok(!served.includes('@fenwright-teas.example'));
    assert.ok(bytes.length > 5 * 1024 * 1024);
  });

  test('a page whose address the tool must leave is still served, and the address named', async () => {
    const { status, bytes } = await fetchBytes('/cgi-bin/left.cgi');
    assert.equal(status, 200);
    const served = bytes.toString('utf8');
    assert.ok(served.includes('<!-- old: archive@fenwright-teas.example -->'));
    assert.ok(!served.includes('orders@fenwright-teas.example'));
    assert.match(served, /unScramble\(0\)/);
    // Apache writes the filter's words to its log as they come, after the response.
    // Named by the request's path, which Apache gives the filter, not as "<stdin>".
    const named = /quillmoor-cli: \/cgi-bin\/left\.cgi:\d+:\d+: archive@fenwright-teas\.example: in a comment/;
    for (let tries = 0; tries < 50 && !named.test(apache.errorLog()); tries += 1) {
      await new Promise((done) => setTimeout(done, 100));
    }
    assert.match(apache.errorLog(), named);
  });
});
