// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The page mode on what harvesters crawl most, as the real programs write it: a mailing-list
// archive that Debian's MHonArc writes with its defaults from messages this test writes, and a
// small DocBook book that xsltproc turns into HTML with Debian's DocBook stylesheets. Every
// address in a message's body and headers becomes a link that opens it; a message ID keeps every
// byte; the archive passes the audit after one rewrite; DocBook's address markup is scrambled and
// its program listings keep theirs.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { serveBeforeAndAfter, withoutOwnBlock } from './support/beforeAndAfter.mjs';
import { Harvesters } from './support/harvesters.mjs';
import { readMailto } from './support/mailto.mjs';

const cliPath = process.env.QUILLMOOR_CLI;
const DocBookStylesheet = '/usr/share/xml/docbook/stylesheet/docbook-xsl/html/docbook.xsl';

const MessageIds = [
  '20010203.AB12@mail.example.org',
  '20010203-CD34@mail.example.com',
  '20010204.EF56@mail.example.net',
];

// Three messages of a thread, with addresses in the headers that MHonArc shows, in the bodies,
// in a quoted reply and in a List-Help header, and a "-" in an ID, which MHonArc writes as
// "&#45;" in its comments.
const Mailbox = `From jane@example.org Sat Feb  3 10:00:00 2001
From: Jane Doe <jane@example.org>
To: Example List <list@lists.example.org>
Subject: Hello list
Date: Sat, 3 Feb 2001 10:00:00 +0000
Message-ID: <${MessageIds[0]}>
List-Help: <mailto:list-request@lists.example.org?subject=help>

Hi all,
write to bob@example.com or the-admin@example.net for help.
--
Jane

From bob@example.com Sat Feb  3 11:00:00 2001
From: "Doe, Bob" <bob@example.com>
To: list@lists.example.org
Subject: Re: Hello list
Date: Sat, 3 Feb 2001 11:00:00 +0000
Message-ID: <${MessageIds[1]}>
In-Reply-To: <${MessageIds[0]}>
References: <${MessageIds[0]}>

Jane Doe <jane@example.org> wrote:
> write to bob@example.com

Thanks! Message-ID: <${MessageIds[0]}> was the first.

From carl@example.net Sun Feb  4 09:00:00 2001
From: carl@example.net
To: list@lists.example.org
Subject: Re: Hello list
Date: Sun, 4 Feb 2001 09:00:00 +0000
Message-ID: <${MessageIds[2]}>
In-Reply-To: <${MessageIds[1]}>
References: <${MessageIds[0]}> <${MessageIds[1]}>

Agreed, ask the-admin@example.net.
`;

const Book = `<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE book PUBLIC "-//OASIS//DTD DocBook XML V4.5//EN"
  "http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd">
<book lang="en">
<bookinfo><title>Example Manual</title>
<author><firstname>Jane</firstname><surname>Doe</surname>
<affiliation><address><email>jane@example.org</email></address></affiliation></author>
</bookinfo>
<chapter id="contact"><title>Contact</title>
<para>Write to the list <email>list@lists.example.org</email>, or ask
<ulink url="mailto:help@example.org">the helpers</ulink>.</para>
<programlisting>git send-email --to=patches@example.org</programlisting>
<screen>$ mail root@example.org</screen>
</chapter>
</book>
`;

const work = mkdtempSync(join(tmpdir(), 'quillmoor-archives-'));
const original = join(work, 'original');
const site = join(work, 'site');
mkdirSync(join(original, 'archive'), { recursive: true });
mkdirSync(join(original, 'manual'), { recursive: true });
writeFileSync(join(work, 'list.mbox'), Mailbox);
writeFileSync(join(work, 'book.xml'), Book);

const run = (command, args) => {
  const result = spawnSync(command, args, { encoding: 'utf8' });
  assert.equal(result.status, 0, `${command} ${args.join(' ')}: ${result.stderr}`);
  return result;
};
run('mhonarc', ['-quiet', '-outdir', join(original, 'archive'), join(work, 'list.mbox')]);
run('xsltproc', ['--nonet', '--novalid', '-o', join(original, 'manual', 'index.html'), DocBookStylesheet, join(work, 'book.xml')]);
cpSync(original, site, { recursive: true });

const pages = (folder) =>
  readdirSync(join(original, folder))
    .filter((name) => name.endsWith('.html'))
    .map((name) => `/${folder}/${name}`);
const messagePages = pages('archive').filter((page) => /msg\d+\.html$/.test(page));

const cli = (...args) => spawnSync(cliPath, ['--pages', ...args], { encoding: 'utf8' });
const rewrite = cli('--in-place', site);
// MHonArc keeps its database, with every address of the archive, beside the pages, where a web
// server serves it unless told not to: the audit names it, and passes where it is kept out.
const archiveAudit = cli('--check', join(site, 'archive'));
const servedArchiveAudit = cli('--check', '--exclude', '.mhonarc.db', join(site, 'archive'));
const manualAudit = cli('--check', join(site, 'manual'));
const manualBefore = cli('--check', join(original, 'manual'));

// A harvester that stops at the "&#45;" of an ID in a comment takes the ID's end.
const isMessageId = (address) => MessageIds.some((id) => id.toLowerCase().endsWith(address.toLowerCase()));

const served = serveBeforeAndAfter(original, site, work);

// What a reader of the original page could write to: the addresses of its text and of the
// mailto: links in its body, message IDs aside.
async function mailboxesShown(page) {
  await served.tab.visit(served.original.origin + page);
  const { text, mailtos } = await served.tab.page.evaluate(() => ({
    text: document.body.innerText,
    mailtos: [...document.body.querySelectorAll('a[href^="mailto:" i]')].map((link) => link.href),
  }));
  const addresses = [...Harvesters['get-emails'](text), ...mailtos.flatMap((href) => readMailto(href).recipients)];
  return new Set(addresses.map((address) => address.toLowerCase()).filter((address) => !isMessageId(address)));
}

// The addresses that the tool's links open, one click each.
async function mailboxesOpened(page) {
  await served.tab.visit(served.site.origin + page);
  const links = served.tab.page.locator('a[onclick^="javascript:unScramble("]');
  const opened = [];
  for (let k = 0; k < (await links.count()); k += 1) {
    const urls = await served.tab.navigationsDuring(() => links.nth(k).dispatchEvent('click'), 100);
    assert.equal(urls.length, 1, `${page}, link ${k}`);
    opened.push(...readMailto(urls[0]).recipients.map((address) => address.toLowerCase()));
  }
  return opened;
}

test('MHonArc and the DocBook stylesheets wrote the pages, and one rewrite scrambles them', () => {
  assert.ok(messagePages.length === 3, pages('archive').join(' '));
  assert.equal(rewrite.status, 1, rewrite.stderr);
  assert.match(rewrite.stderr, /patches@example\.org: in code/);
  assert.match(rewrite.stderr, /root@example\.org: in code/);
});

test('an archive that MHonArc writes passes the audit after one rewrite, its message IDs named', () => {
  assert.equal(servedArchiveAudit.status, 0, servedArchiveAudit.stderr);
  assert.match(servedArchiveAudit.stderr, /20010203\.AB12@mail\.example\.org: a message ID/);
  assert.match(servedArchiveAudit.stderr, /; 0 addresses stand in plain text; \d+ inside URLs or commands, left as they are$/m);
  assert.equal(cli('--check', '--strict', '--exclude', '.mhonarc.db', join(site, 'archive')).status, 1);
  // What else the audit names is in MHonArc's database.
  const beyondIds = archiveAudit.stderr
    .split('\n')
    .filter((line) => /^quillmoor-cli: .+:\d+:\d+: /.test(line) && !/: a message ID/.test(line));
  assert.ok(beyondIds.length > 0);
  for (const line of beyondIds) {
    assert.match(line, /\/archive\/\.mhonarc\.db:\d+:\d+: .+: in a file that is not a page/);
  }
  assert.equal(archiveAudit.status, 1);
});

test('no address of a message stays readable in its bytes; every message ID keeps its own', () => {
  for (const page of pages('archive')) {
    const before = readFileSync(join(original, page), 'latin1');
    const after = withoutOwnBlock(readFileSync(join(site, page), 'latin1'));
    const harvested = [...Harvesters['get-emails'](after)].map((address) => address.toLowerCase());
    assert.deepEqual(harvested.filter((address) => !isMessageId(address)), [], page);
    for (const id of MessageIds) {
      const count = (text) => text.split(id).length;
      assert.equal(count(after), count(before), `${page}: ${id}`);
    }
  }
});

test('each link of a message opens an address that the message showed, and each one is opened', async () => {
  for (const page of messagePages) {
    const shown = await mailboxesShown(page);
    const opened = await mailboxesOpened(page);
    assert.deepEqual(new Set(opened), shown, page);
  }
});

test('a message page reads as before in Chromium, but for the links', async () => {
  const marked = '\u220E';
  for (const page of messagePages) {
    await served.tab.visit(served.original.origin + page);
    const before = await served.tab.page.evaluate(() => document.body.innerText);
    await served.tab.visit(served.site.origin + page);
    const after = await served.tab.page.evaluate(() => {
      for (const link of document.querySelectorAll('a[onclick^="javascript:unScramble("]')) {
        link.textContent = '\u220E';
      }
      return document.body.innerText;
    });
    let expected = before.replace(/mailto:[^\s<>]+/g, marked);
    for (const address of Harvesters['get-emails'](before)) {
      if (!isMessageId(address)) {
        expected = expected.replaceAll(address, marked);
      }
    }
    assert.equal(after, expected, page);
  }
});

test('DocBook\'s address markup becomes one link in its code element, its listings unchanged', async () => {
  const manual = readFileSync(join(site, 'manual', 'index.html'), 'utf8');
  assert.match(manual, /<code class="email">&lt;<a class="email" href="\/quillmoor\.html" onclick="javascript:unScramble\(\d+\);return false;">email<\/a>&gt;<\/code>/);
  assert.match(manual, /<pre class="programlisting">git send-email --to=patches@example\.org<\/pre>/);
  assert.match(manual, /<pre class="screen">\$ mail root@example\.org<\/pre>/);
  const opened = await mailboxesOpened('/manual/index.html');
  assert.deepEqual(opened.sort(), ['help@example.org', 'jane@example.org', 'list@lists.example.org']);
  // Each address once: the link, not its text besides.
  const named = manualBefore.stderr.split('\n').filter((line) => /jane@example\.org/.test(line));
  assert.equal(named.length, 1, manualBefore.stderr);
  assert.match(manualAudit.stderr, /; 2 addresses stand in plain text/);
});

// Where a word or a domain ends, as harvesters read the written page: every run that either
// harvester takes from its bytes, or from its text in Chromium, is scrambled (so gone) or named
// where the tool says why. Each row is a page's paragraph.
const WordEnds = [
  ['Chinese before digits', '<p>联系12345@qq.com</p>'],
  ['Japanese before digits', '<p>お問い合わせは12345@example.jpまで</p>'],
  ['a hyphen and a word after the domain', '<p>Skriv til jane@example.org-listen</p>'],
  ['the same after bold', '<p><b>jane@example.org</b>-listen</p>'],
  ['an underscore in the domain', '<p>tony@tiremove_thisger.net</p>'],
  ['an underscore after the domain', '<p>jane@example.org_x</p>'],
  ['digits after the domain', '<p>jane@example.org2024</p>'],
  ['a reference in a comment', '<!-- x@a&#45;b.example.org and list&#45;admin@example.org -->'],
  ['a message ID in text', '<pre>Message-ID: &lt;20010203.AB12@mail.example.org&gt;</pre>'],
];

for (const [name, paragraph] of WordEnds) {
  test(`harvesters take nothing unnamed from the written page: ${name}`, async () => {
    const page = `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>t</title></head><body>${paragraph}</body></html>`;
    const result = spawnSync(cliPath, ['--pages', '-'], { input: page, encoding: 'utf8' });
    const named = result.stderr
      .split('\n')
      .map((line) => /^quillmoor-cli: [^:]+:\d+:\d+: (.+?): /.exec(line)?.[1]?.toLowerCase())
      .filter(Boolean);
    const written = withoutOwnBlock(result.stdout);
    await served.tab.page.setContent(written);
    const text = await served.tab.page.evaluate(() => document.body.innerText);
    for (const [harvester, harvest] of Object.entries(Harvesters)) {
      for (const address of [...harvest(written), ...harvest(text)]) {
        const taken = address.toLowerCase();
        assert.ok(
          named.some((what) => what.includes(taken) || taken.includes(what)),
          `${harvester} takes ${address}, which the tool did not name: ${result.stderr}`,
        );
      }
    }
  });
}
