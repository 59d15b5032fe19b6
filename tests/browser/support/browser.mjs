// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Debian's Chromium, headless, with nothing that reaches beyond this machine. Playwright starts
// it on a new, empty profile of its own.
import { chromium } from 'playwright-core';

const ChromiumPath = process.env.CHROMIUM_PATH ?? '/usr/bin/chromium';
const NavigationTimeoutMs = 5000;

export function launchBrowser() {
  return chromium.launch({
    executablePath: ChromiumPath,
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// One tab for many pages, which records what each page shows of itself: the dialogs it opens and
// every navigation of its frame after it has loaded. A mailto: address leaves no trace in the
// page, so it is read where the page asks the browser to go there.
export class RecordedTab {
  static async open(context) {
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send('Page.enable');
    return new RecordedTab(page, session);
  }

  constructor(page, session) {
    this.page = page;
    this.session = session;
    this.dialogs = [];
    this.navigations = [];
    this.consoleErrors = [];
    this.loading = false;
    page.on('console', (message) => {
      if (message.type() === 'error') {
        this.consoleErrors.push(message.text());
      }
    });
    page.on('pageerror', (error) => this.consoleErrors.push(error.message));
    page.on('dialog', (dialog) => {
      this.dialogs.push(dialog.message());
      dialog.dismiss().catch(() => {});
    });
    page.on('framenavigated', (frame) => {
      if (frame === page.mainFrame() && !this.loading) {
        this.navigations.push(frame.url());
      }
    });
  }

  async visit(url) {
    this.dialogs = [];
    this.navigations = [];
    this.consoleErrors = [];
    this.loading = true;
    try {
      await this.page.goto(url);
    } finally {
      this.loading = false;
    }
  }

  // Clicks a link and returns the address of the navigation that its script asks for.
  async clickForNavigation(link) {
    const requested = new Promise((resolve, reject) => {
      const timer = setTimeout(
        () => reject(new Error('the click asked for no navigation')),
        NavigationTimeoutMs,
      );
      this.session.once('Page.frameRequestedNavigation', (event) => {
        clearTimeout(timer);
        resolve(event.url);
      });
    });
    await link.click();
    return requested;
  }
}

// What the page asks for while an action runs and for a moment after it: every navigation its
// scripts request, mailto: addresses included, so that a second request for one click shows.
RecordedTab.prototype.navigationsDuring = async function navigationsDuring(action, settleMs = 500) {
  const urls = [];
  const record = (event) => urls.push(event.url);
  this.session.on('Page.frameRequestedNavigation', record);
  try {
    await action();
    await new Promise((resolve) => setTimeout(resolve, settleMs));
  } finally {
    this.session.off('Page.frameRequestedNavigation', record);
  }
  return urls;
};

// A browser with two ways to visit pages: a recorded tab, and a context with scripts turned off.
export async function startBrowsing() {
  const browser = await launchBrowser();
  const tab = await RecordedTab.open(await browser.newContext());
  const scriptsOff = await browser.newContext({ javaScriptEnabled: false });
  return { browser, tab, scriptsOff };
}
