// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Links in the page's own language, as Chromium shows them: in Arabic, Persian and Hebrew pages
// (right to left) the link stands where the address stood, between the same words, and reads in
// order; a screenshot of each is written where the test's output names it. In a Japanese page the
// link reads Japanese. With scripts off, a link leads to the page that --write-fallback wrote, in
// the languages of the site, which html-validate finds nothing wrong with.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { HtmlValidate } from 'html-validate';

import { startBrowsing } from './support/browser.mjs';
import { readMailto } from './support/mailto.mjs';
import { startSiteServer } from './support/pageServer.mjs';

const cliPath = process.env.QUILLMOOR_CLI;

// Each page: its words before and after the address, and what the link must read, written out
// by hand.
const Pages = [
  { file: 'ar.html', lang: 'ar', rtl: true, before: 'راسلونا على', after: 'للمزيد من المعلومات.', link: 'عنوان البريد الإلكتروني هذا' },
  { file: 'fa.html', lang: 'fa', rtl: true, before: 'به', after: 'نامه بنویسید.', link: 'این نشانی ایمیل' },
  { file: 'he.html', lang: 'he', rtl: true, before: 'כתבו אל', after: 'ונחזור אליכם.', link: 'כתובת הדוא״ל הזו' },
  { file: 'ja.html', lang: 'ja', rtl: false, before: 'ご連絡は', after: 'までお願いします。', link: 'このメールアドレス' },
];
const Address = 'jane@example.org';

const pageOf = ({ lang, rtl, before: words, after: rest }) =>
  `<!DOCTYPE html>\n<html lang="${lang}"${rtl ? ' dir="rtl"' : ''}><head><meta charset="utf-8"><title>${lang}</title>` +
  `<style>p { font-size: 24px; }</style></head>\n<body><p id="contact">${words} ${Address} ${rest}</p></body></html>\n`;

let work;
let site;
let server;
let browsing;
let rewrite;
let fallback;
const screenshots = join(tmpdir(), 'quillmoor-languages-screenshots');

before(async () => {
  work = mkdtempSync(join(tmpdir(), 'quillmoor-languages-'));
  site = join(work, 'site');
  mkdirSync(site);
  for (const page of Pages) {
    writeFileSync(join(site, page.file), pageOf(page));
  }
  rewrite = spawnSync(cliPath, ['--pages', '--in-place', site], { encoding: 'utf8' });
  fallback = spawnSync(cliPath, ['--write-fallback', site], { encoding: 'utf8' });
  server = await startSiteServer(site, { ownFallback: true });
  browsing = await startBrowsing();
  mkdirSync(screenshots, { recursive: true });
});

after(async () => {
  await browsing?.browser.close();
  await server?.close();
  rmSync(work, { recursive: true, force: true });
});

test('the rewrite says once that the site has no page for visitors without scripts', () => {
  assert.equal(rewrite.status, 0, rewrite.stderr);
  const hint = `${site} holds no quillmoor.html, where the links lead when scripts are off: such visitors will get "not found"; write the page with: quillmoor-cli --write-fallback ${site}`;
  assert.equal(rewrite.stderr.split('\n').filter((line) => line.includes('quillmoor.html')).length, 1);
  assert.ok(rewrite.stderr.includes(hint), rewrite.stderr);
});

for (const page of Pages) {
  test(`${page.lang}: the link reads ${page.link} where the address stood, in reading order`, async (t) => {
    const { tab } = browsing;
    await tab.visit(`${server.origin}/${page.file}`);
    const paragraph = tab.page.locator('#contact');
    assert.equal(await paragraph.innerText(), `${page.before} ${page.link} ${page.after}`);
    // The boxes of the words before the link, the link and the words after it follow each other
    // in the direction the page is read.
    const boxes = await tab.page.evaluate(() => {
      const paragraph = document.getElementById('contact');
      const link = paragraph.querySelector('a');
      const boxOf = (node) => {
        const range = document.createRange();
        range.selectNodeContents(node);
        const rects = [...range.getClientRects()].filter((rect) => rect.width > 0);
        return { left: Math.min(...rects.map((r) => r.left)), right: Math.max(...rects.map((r) => r.right)) };
      };
      return { before: boxOf(link.previousSibling), link: boxOf(link), after: boxOf(link.nextSibling) };
    });
    if (page.rtl) {
      assert.ok(boxes.before.left >= boxes.link.right - 1, JSON.stringify(boxes));
      assert.ok(boxes.link.left >= boxes.after.right - 1, JSON.stringify(boxes));
    } else {
      assert.ok(boxes.before.right <= boxes.link.left + 1, JSON.stringify(boxes));
      assert.ok(boxes.link.right <= boxes.after.left + 1, JSON.stringify(boxes));
    }
    const picture = join(screenshots, `${page.lang}.png`);
    await paragraph.screenshot({ path: picture });
    t.diagnostic(`screenshot: ${picture}`);
    // The link opens the address it took the place of.
    const { recipients } = readMailto(await tab.clickForNavigation(tab.page.locator('#contact a')));
    assert.deepEqual(recipients, [Address]);
  });
}

test('--write-fallback writes a page in each language of the site, valid and without an address or a script', async () => {
  assert.equal(fallback.status, 0, fallback.stderr);
  const html = readFileSync(join(site, 'quillmoor.html'), 'utf8');
  const report = await new HtmlValidate({ extends: ['html-validate:recommended'] }).validateString(html);
  assert.deepEqual(report.results.flatMap((result) => result.messages.map((m) => `${m.ruleId}: ${m.message}`)), []);
  assert.doesNotMatch(html, /@|<script/i);
  const { tab } = browsing;
  await tab.visit(`${server.origin}/quillmoor.html`);
  const sections = await tab.page.$$eval('section', (all) => all.map((s) => [s.lang, s.dir]));
  // The table's order: Arabic, Persian, Hebrew, Japanese.
  assert.deepEqual(sections, [['ar', 'rtl'], ['fa', 'rtl'], ['he', 'rtl'], ['ja', '']]);
  assert.equal(await tab.page.locator('h1').innerText(), 'عناوين البريد الإلكتروني مخفية');
  // A second time, the page is the site's own: it is left as it is.
  const again = spawnSync(cliPath, ['--write-fallback', site], { encoding: 'utf8' });
  assert.equal(again.status, 1);
  assert.equal(again.stderr, `quillmoor-cli: ${join(site, 'quillmoor.html')} is there already; left as it is\n`);
  assert.equal(readFileSync(join(site, 'quillmoor.html'), 'utf8'), html);
});

test('with scripts off, a link leads to that page', async () => {
  const page = await browsing.scriptsOff.newPage();
  try {
    await page.goto(`${server.origin}/ja.html`);
    await page.locator('#contact a').click();
    await page.waitForURL(/quillmoor\.html$/);
    assert.equal(await page.locator('section[lang="ja"] h2').innerText(), 'メールアドレスは隠されています');
  } finally {
    await page.close();
  }
});
