// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Debian's feed parser, which reads a feed as feed readers do: its title, and its items with
// their titles, links, authors and HTML (summary and content).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';

const Reading = `import feedparser, json, sys
feed = feedparser.parse(sys.argv[1])
print(json.dumps({"bozo": bool(feed.bozo), "title": feed.feed.get("title"), "entries": [
    {"title": e.get("title"), "link": e.get("link"), "author": e.get("author"),
     "html": [e.get("summary", "")] + [c.value for c in e.get("content", [])]}
    for e in feed.entries]}))`;

export function parsedFeed(path) {
  const reading = spawnSync('/usr/bin/python3', ['-c', Reading, path], { encoding: 'utf8' });
  assert.equal(reading.status, 0, reading.stderr);
  return JSON.parse(reading.stdout);
}
