// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The README's command for each site generator, run as it stands on a small site that the real
// generator builds: tests/generators/NAME holds its source, with an address in a paragraph, a
// mailto: link with a subject, one in the theme's footer or a template, and one in a code block.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import {
  cpSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { gunzipSync } from 'node:zlib';

import { startBrowsing } from './support/browser.mjs';
import { parsedFeed } from './support/feedParser.mjs';
import { readMailto } from './support/mailto.mjs';
import { startSiteServer } from './support/pageServer.mjs';

const cliPath = resolve(process.env.QUILLMOOR_CLI);
const sources = resolve('..', 'generators');
const readme = readFileSync(resolve('..', '..', 'README.md'), 'utf8');

// The addresses of the sites, and the one of their code blocks, which must stay as it is.
const RealAddresses = [
  'orders@fenwright-teas.example',
  'wholesale@fenwright-teas.example',
  'webmaster@fenwright-teas.example',
];
const AddressInCode = 'test@example.com';

// The files beside the pages that hold the site's addresses as the generator writes them: those
// the page mode rewrites (feeds, search indexes), and those it names, which a setting the README
// gives keeps out of the site (copied sources).
const Generators = [
  { name: 'Hugo', source: 'hugo', output: 'public', rewritten: ['index.xml', 'posts/index.xml'], named: [] },
  { name: 'Jekyll', source: 'jekyll', output: '_site', rewritten: ['feed.xml'], named: [] },
  { name: 'Eleventy', source: 'eleventy', output: '_site', rewritten: [], named: [] },
  { name: 'MkDocs', source: 'mkdocs', output: 'site', rewritten: ['search/search_index.json'], named: [] },
  { name: 'Sphinx', source: 'sphinx', output: 'docs/_build/html', rewritten: [], named: ['_sources/index.rst.txt'] },
];

// What the page mode writes for an address where there is no link to make.
const LinkText = 'this email address';

// JSON data as it was with each address in its strings given way to the link text.
function withoutAddresses(value) {
  if (typeof value === 'string') {
    return [...RealAddresses, AddressInCode].reduce((text, address) => text.replaceAll(address, LinkText), value);
  }
  if (Array.isArray(value)) {
    return value.map(withoutAddresses);
  }
  if (value && typeof value === 'object') {
    return Object.fromEntries(Object.entries(value).map(([name, inner]) => [name, withoutAddresses(inner)]));
  }
  return value;
}

// A line of a fixture's configuration that ends so is a setting the README gives for its
// generator; without them the site builds with the generator's defaults.
const ReadmeSetting = /^.*# the README's setting\n/gm;

// The row of the README's "Where it fits" table for a generator.
function readmeRow(name) {
  const row = readme.split('\n').find((line) => line.startsWith(`| ${name} |`));
  assert.ok(row, `README has no row for ${name}`);
  return row;
}

function readmeCommand(name) {
  return readmeRow(name).match(/`([^`]+)`/)[1];
}

// Runs a shell command in a folder, with quillmoor-cli on the PATH as an installed one is.
function run(command, folder) {
  return spawnSync('/bin/sh', ['-c', command], {
    cwd: folder,
    encoding: 'utf8',
    env: { ...process.env, PATH: `${dirname(cliPath)}:${process.env.PATH}` },
  });
}

// A copy of the site's source to build in; Eleventy's comes with the test's own packages, so
// that npx runs the version pinned in the lock file.
function sourceCopy(generator, work, name) {
  const folder = join(work, name);
  cpSync(join(sources, generator.source), folder, { recursive: true });
  if (generator.source === 'eleventy') {
    symlinkSync(resolve('node_modules'), join(folder, 'node_modules'));
  }
  return folder;
}

// A copy of the site's source with the README's settings left out.
function defaultsCopy(generator, work) {
  const folder = sourceCopy(generator, work, 'defaults');
  for (const name of filesOf(folder)) {
    if (/\.(toml|yml|py)$/.test(name)) {
      const path = join(folder, name);
      writeFileSync(path, readFileSync(path, 'utf8').replace(ReadmeSetting, ''));
    }
  }
  return folder;
}

function filesOf(folder) {
  return readdirSync(folder, { recursive: true }).filter((name) => statSync(join(folder, name)).isFile());
}

function pagesOf(folder) {
  return filesOf(folder)
    .filter((name) => name.endsWith('.html'))
    .map((name) => `/${name}`)
    .sort();
}

let browser;
let tab;

before(async () => {
  ({ browser, tab } = await startBrowsing());
});

after(async () => {
  await browser?.close();
});

// What a page's own scripts say of themselves: the errors it raises and logs while it loads and
// runs for a moment.
async function errorsOf(url) {
  await tab.visit(url);
  await tab.page.waitForTimeout(300);
  return tab.consoleErrors.map((error) => error.replace(/127\.0\.0\.1:\d+/g, 'host'));
}

// Every address a reader of the built page could write to, in document order: the mailto:
// links, and the addresses in the text outside links and code.
async function addressesOfBuiltPage(url) {
  await tab.visit(url);
  const found = await tab.page.evaluate(() => {
    const addresses = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (node.nodeType === Node.ELEMENT_NODE) {
        if (node.matches('a[href^="mailto:" i]')) {
          addresses.push({ href: node.getAttribute('href') });
        }
        continue;
      }
      if (node.parentElement.closest('a, script, style, pre, code')) {
        continue;
      }
      for (const match of node.data.matchAll(/[\w.~#-]+@[\w-]+(?:\.[\w-]+)+/g)) {
        addresses.push({ text: match[0] });
      }
    }
    return addresses;
  });
  return found.map(({ href, text }) => text ?? readMailto(href).recipients[0]);
}

for (const generator of Generators) {
  describe(`a ${generator.name} site`, () => {
    const command = readmeCommand(generator.name);
    const toolCommand = command.slice(command.lastIndexOf('&&') + 2).trim();
    let work;
    let built;
    let site;
    let firstRun;
    let builtServer;
    let siteServer;

    before(async () => {
      work = mkdtempSync(join(tmpdir(), `quillmoor-${generator.source}-`));
      // The generator alone, for the pages as they were, and the README's whole command.
      const plain = sourceCopy(generator, work, 'built');
      const building = run(command.slice(0, command.indexOf('&&')), plain);
      assert.equal(building.status, 0, building.stderr);
      built = join(plain, generator.output);
      const rewritten = sourceCopy(generator, work, 'rewritten');
      firstRun = run(command, rewritten);
      site = join(rewritten, generator.output);
      builtServer = await startSiteServer(built);
      siteServer = await startSiteServer(site);
    });

    after(async () => {
      await builtServer?.close();
      await siteServer?.close();
      rmSync(work, { recursive: true, force: true });
    });

    test('the README command scrambles every address but the one in code', () => {
      // The address in code is left, so the command ends with status 1 and names it.
      assert.equal(firstRun.status, 1, firstRun.stderr);
      // What it takes out of feeds and indexes is counted apart.
      const takenOut = generator.rewritten.length > 0 ? '; \\d+ taken out of other files?' : '';
      assert.match(firstRun.stderr, new RegExp(`; \\d+ address(es)? scrambled, 1 left in plain text${takenOut}\n$`));
    });

    test("with the generator's defaults, --check names only the files the page mode does not rewrite", () => {
      const folder = defaultsCopy(generator, work);
      const rewrite = run(command, folder);
      const output = join(folder, generator.output);
      const check = spawnSync(cliPath, ['--pages', '--check', '--json', output], { encoding: 'utf8' });
      const reported = new Set(
        check.stdout
          .trim()
          .split('\n')
          .map((line) => JSON.parse(line))
          .filter(({ reason }) => reason === 'in-file')
          .map(({ file }) => relative(output, file)),
      );
      const holding = filesOf(output).filter((name) => {
        const bytes = readFileSync(join(output, name), 'latin1');
        return !name.endsWith('.html') && [...RealAddresses, AddressInCode].some((a) => bytes.includes(a));
      });
      assert.deepEqual([...reported].sort(), holding.sort(), check.stderr);
      assert.deepEqual(holding.sort(), [...generator.named].sort());
      // The address in code fails it in any case.
      assert.equal(check.status, 1, check.stderr);
      if (generator.named.length > 0) {
        assert.match(rewrite.stderr, /; \d+ in other files?, left as (it is|they are)\n$/);
      }
      // The README names each such file, by its name or by a pattern ("_sources/*.txt").
      const named = [...readmeRow(generator.name).matchAll(/`([^`]+)`/g)].map(([, text]) => text);
      const matches = (pattern, file) =>
        new RegExp(`^${pattern.replace(/[.+?^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '[^/]*')}$`).test(file);
      for (const carrier of [...generator.named, ...generator.rewritten]) {
        assert.ok(
          named.some((pattern) => matches(pattern, carrier)),
          `README's ${generator.name} row names ${carrier}`,
        );
      }
    });

    test('every feed and search index is still served and read as before, without an address', async () => {
      for (const file of generator.rewritten) {
        const before = readFileSync(join(built, file), 'utf8');
        const response = await fetch(`${siteServer.origin}/${file}`);
        assert.equal(response.status, 200, file);
        const served = await response.text();
        assert.notEqual(served, before, `${file} was rewritten`);
        if (file.endsWith('.json')) {
          assert.deepEqual(JSON.parse(served), withoutAddresses(JSON.parse(before)), file);
          continue;
        }
        const was = parsedFeed(join(built, file));
        const is = parsedFeed(join(site, file));
        assert.equal(is.bozo, false, file);
        assert.equal(is.title, was.title);
        assert.deepEqual(
          is.entries.map(({ title, link }) => [title, link]),
          was.entries.map(({ title, link }) => [title, link]),
        );
        assert.ok(was.entries.some(({ html }) => RealAddresses.some((a) => html.join().includes(a))), file);
        for (const [index, entry] of is.entries.entries()) {
          const html = entry.html.join('\n');
          for (const address of RealAddresses) {
            assert.ok(!html.includes(address), `${file}, item ${index}: ${address}`);
          }
          // Where the item showed an address, a reader finds a link to the item's page instead.
          if (RealAddresses.some((a) => was.entries[index].html.join().includes(a))) {
            assert.ok(html.includes(`<a href="${entry.link}">${LinkText}</a>`), html);
          }
        }
      }
    });

    if (generator.source === 'mkdocs') {
      test("MkDocs' own search finds the same pages as before, by the words around an address", async () => {
        // The theme searches for ?q= once its worker has loaded the index.
        const results = async (origin, query) => {
          await tab.visit(`${origin}/?q=${query}`);
          await tab.page.waitForFunction(() => document.querySelector('#mkdocs-search-results a'), null, {
            timeout: 15000,
          });
          return tab.page.$$eval('#mkdocs-search-results a', (links) => links.map((link) => link.getAttribute('href')));
        };
        for (const query of ['order', 'wholesale']) {
          const before = await results(builtServer.origin, query);
          assert.ok(before.length > 0, query);
          assert.deepEqual(await results(siteServer.origin, query), before, query);
        }
      });
    }

    // The site is read to its last file: feeds, indexes and sources as well as pages.
    test('--check names only the address in code', () => {
      const check = spawnSync(cliPath, ['--pages', '--check', '--json', site], { encoding: 'utf8' });
      assert.equal(check.status, 1, check.stderr);
      // A compressed file is named as not read (MkDocs' sitemap.xml.gz); the next test unpacks it.
      const findings = check.stdout
        .trim()
        .split('\n')
        .map((line) => JSON.parse(line))
        .filter(({ reason }) => reason !== 'compressed');
      assert.deepEqual(
        findings.map(({ address, reason }) => [address, reason]),
        [[AddressInCode, 'in-code']],
      );
    });

    test('no file of the site holds a real address', () => {
      for (const file of filesOf(site)) {
        const raw = readFileSync(join(site, file));
        const bytes = (file.endsWith('.gz') ? gunzipSync(raw) : raw).toString('latin1');
        for (const address of RealAddresses) {
          assert.ok(!bytes.includes(address), `${address} in ${file}`);
        }
      }
    });

    test('every link opens a mail to the address the built page showed there', async () => {
      const opened = new Set();
      for (const page of pagesOf(built)) {
        const expected = await addressesOfBuiltPage(builtServer.origin + page);
        await tab.visit(siteServer.origin + page);
        const links = tab.page.locator('a[onclick*="unScramble"]');
        assert.equal(await links.count(), expected.length, page);
        for (const [index, address] of expected.entries()) {
          const { recipients } = readMailto(await tab.clickForNavigation(links.nth(index)));
          assert.deepEqual(recipients, [address], `${page}, link ${index}`);
          opened.add(address);
        }
      }
      assert.deepEqual([...opened].sort(), [...RealAddresses].sort());
    });

    test('not one of its code blocks changes', async () => {
      const codeBlocks = async (url) => {
        await tab.visit(url);
        return tab.page.evaluate(() =>
          [...document.querySelectorAll('pre, code, kbd, samp, .highlight, [class*="language-"]')].map(
            (element) => element.outerHTML,
          ),
        );
      };
      let blocks = 0;
      for (const page of pagesOf(built)) {
        const before = await codeBlocks(builtServer.origin + page);
        assert.deepEqual(await codeBlocks(siteServer.origin + page), before, page);
        blocks += before.length;
      }
      assert.ok(blocks > 0);
    });

    test("the generator's own scripts raise no error they did not raise before", async () => {
      for (const page of pagesOf(built)) {
        const before = await errorsOf(builtServer.origin + page);
        const afterRewrite = await errorsOf(siteServer.origin + page);
        assert.deepEqual(afterRewrite, before, page);
      }
    });

    test('a second run changes nothing', () => {
      const pages = pagesOf(site);
      const first = new Map(pages.map((page) => [page, readFileSync(join(site, page), 'latin1')]));
      const second = run(toolCommand, join(site, ...generator.output.split('/').map(() => '..')));
      assert.equal(second.status, 1, second.stderr);
      assert.match(second.stderr, / 0 changed; 0 addresses scrambled, 1 left in plain text\n$/);
      for (const page of pages) {
        assert.equal(readFileSync(join(site, page), 'latin1'), first.get(page), page);
      }
    });
  });
}
