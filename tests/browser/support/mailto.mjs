// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Reads a mailto: URL as a mail program does (RFC 6068): the recipients stand before any "?"
// (header fields) or "#" (a fragment), separated by ",", each percent-encoded UTF-8.
const MailtoPrefix = 'mailto:';

export function readMailto(url) {
  if (!url.startsWith(MailtoPrefix)) {
    throw new Error(`not a mailto: URL: ${url}`);
  }
  const rest = url.slice(MailtoPrefix.length);
  const fragmentAt = rest.indexOf('#');
  const withoutFragment = fragmentAt === -1 ? rest : rest.slice(0, fragmentAt);
  const queryAt = withoutFragment.indexOf('?');
  const to = queryAt === -1 ? withoutFragment : withoutFragment.slice(0, queryAt);
  return {
    recipients: to.split(',').map((recipient) => decodeURIComponent(recipient)),
    headerFields: queryAt === -1 ? null : withoutFragment.slice(queryAt + 1),
    fragment: fragmentAt === -1 ? null : rest.slice(fragmentAt + 1),
  };
}
