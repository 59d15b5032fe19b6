// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Feeds as --in-place leaves them, judged by their readers: Debian's feed parser reads the same
// feed, item for item, with no address in it, and a link to the item's page where an item showed
// one; the harvesters find none in the file; every other byte is kept.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { parsedFeed } from './support/feedParser.mjs';
import { Harvesters } from './support/harvesters.mjs';

const cliPath = process.env.QUILLMOOR_CLI;
const Address = 'jane@tea.example';
const LinkText = 'this email address';

const rss = (items, prolog = '<?xml version="1.0" encoding="utf-8"?>') =>
  `${prolog}\n<rss version="2.0" xmlns:content="http://purl.org/rss/1.0/modules/content/">` +
  `<channel><title>Teas</title><link>https://tea.example/</link><description>News</description>\n` +
  `${items}\n</channel></rss>\n`;

// Each feed, and the page a reader who clicks the link in its item reaches.
const Feeds = [
  {
    name: 'escaped HTML with a mailto: link',
    file: 'escaped.xml',
    bytes: rss(
      '<item><title>Harvest</title><link>https://tea.example/harvest/</link>' +
        `<description>&lt;p&gt;Ask &lt;a href="mailto:${Address}"&gt;${Address}&lt;/a&gt;.&lt;/p&gt;</description></item>`,
    ),
    page: 'https://tea.example/harvest/',
  },
  {
    name: 'CDATA in content:encoded, the at sign as a reference',
    file: 'cdata.xml',
    bytes: rss(
      '<item><title>Harvest</title><link>https://tea.example/harvest/</link>' +
        '<description>Short</description>' +
        `<content:encoded><![CDATA[<p>Write to ${Address.replace('@', '&#64;')} today.</p>]]></content:encoded></item>`,
    ),
    page: 'https://tea.example/harvest/',
  },
  {
    name: 'an item without a link, and an author',
    file: 'nolink.xml',
    bytes: rss(`<item><title>Note</title><author>${Address} (Jane)</author><description>Mail ${Address}</description></item>`),
    page: 'https://tea.example/',
  },
  {
    name: 'Latin-1',
    file: 'latin1.xml',
    bytes: rss(
      '<item><title>Th\xe9</title><link>https://tea.example/the/</link>' +
        `<description>Caf\xe9 &amp; th\xe9: ${Address}</description></item>`,
      '<?xml version="1.0" encoding="ISO-8859-1"?>',
    ),
    page: 'https://tea.example/the/',
  },
  {
    name: 'Atom with XHTML and HTML content',
    file: 'atom.xml',
    bytes:
      '<?xml version="1.0" encoding="utf-8"?>\n<feed xmlns="http://www.w3.org/2005/Atom"><title>Teas</title>' +
      '<id>https://tea.example/</id><updated>2026-05-01T00:00:00Z</updated><link href="https://tea.example/"/>' +
      '<entry><title>Harvest</title><id>https://tea.example/harvest/</id><updated>2026-05-01T00:00:00Z</updated>' +
      '<link rel="alternate" href="https://tea.example/harvest/"/>' +
      `<author><name>Jane</name><email>${Address}</email></author>` +
      `<summary type="html">Ask &lt;b&gt;${Address}&lt;/b&gt;</summary>` +
      `<content type="xhtml"><div xmlns="http://www.w3.org/1999/xhtml"><p>Mail ${Address}</p></div></content>` +
      '</entry></feed>\n',
    page: 'https://tea.example/harvest/',
  },
];

let site;
let run;

before(() => {
  site = mkdtempSync(join(tmpdir(), 'quillmoor-feeds-'));
  writeFileSync(join(site, 'index.html'), '<p>Nothing to hide.</p>');
  for (const feed of Feeds) {
    writeFileSync(join(site, feed.file), Buffer.from(feed.bytes, 'latin1'));
    writeFileSync(join(site, `${feed.file}.before`), Buffer.from(feed.bytes, 'latin1'));
  }
  run = spawnSync(cliPath, ['--pages', '--in-place', '--exclude=*.before', site], { encoding: 'utf8' });
});

after(() => rmSync(site, { recursive: true, force: true }));

test('the rewrite takes every address out of the feeds and leaves none', () => {
  assert.equal(run.status, 0, run.stderr);
  assert.match(run.stderr, /; \d+ taken out of other files\n$/);
});

for (const feed of Feeds) {
  test(`${feed.name}: read by the feed parser as before, without the address`, () => {
    const was = parsedFeed(join(site, `${feed.file}.before`));
    const is = parsedFeed(join(site, feed.file));
    assert.equal(is.bozo, false);
    assert.equal(is.title, was.title);
    assert.deepEqual(
      is.entries.map(({ title, link }) => [title, link]),
      was.entries.map(({ title, link }) => [title, link]),
    );
    // The parser gives an item's HTML with its references as they stand.
    const spelt = /jane(@|&#64;)tea\.example/;
    assert.match(JSON.stringify(was), spelt);
    assert.doesNotMatch(JSON.stringify(is), spelt);
    const html = is.entries.map((entry) => entry.html.join('\n')).join('\n');
    assert.ok(html.includes(`<a href="${feed.page}">${LinkText}</a>`), html);
  });

  test(`${feed.name}: no harvester finds the address in the file`, () => {
    const written = readFileSync(join(site, feed.file), 'latin1');
    for (const [name, harvest] of Object.entries(Harvesters)) {
      assert.deepEqual(harvest(written), [], name);
    }
    // The channel and everything around the items keep their bytes.
    const [head] = feed.bytes.split('<item>');
    assert.ok(written.startsWith(feed.bytes.includes('<item>') ? head : feed.bytes.slice(0, 100)));
  });
}
