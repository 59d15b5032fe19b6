// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// A folder of pages as it was and as the tool wrote it, each served on the loopback interface,
// with a browser to read them: started before a test file's tests, stopped after them, failed
// or not, and the test's work folder removed.
import { rmSync } from 'node:fs';
import { after, before } from 'node:test';

import { startBrowsing } from './browser.mjs';
import { startSiteServer } from './pageServer.mjs';

export function serveBeforeAndAfter(original, site, work) {
  const served = {};
  before(async () => {
    served.original = await startSiteServer(original, { charset: null });
    served.site = await startSiteServer(site, { charset: null });
    ({ browser: served.browser, tab: served.tab } = await startBrowsing());
  });
  after(async () => {
    await served.browser?.close();
    await served.original?.close();
    await served.site?.close();
    rmSync(work, { recursive: true, force: true });
  });
  return served;
}

// The bytes of a page as a pattern-matching harvester reads them, the script block the tool
// wrote left out.
export const withoutOwnBlock = (text) =>
  text.replace(/\r\n<!-- The javascript that will unscramble your email: -->[\s\S]*?<\/script>\r\n(?:<script>[\s\S]*?<\/script>\r\n)?/, '');
