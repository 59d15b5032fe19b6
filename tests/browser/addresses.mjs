// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The addresses the suite puts into pages: every kind that validation lets through.
export const Addresses = [
  { name: 'plain', address: 'jane.doe@example.org' },
  { name: 'mixed case', address: 'Jane.Doe@Example.ORG' },
  { name: 'digits', address: 'j0hn2@mail3.example.com' },
  { name: 'hyphens', address: '-mary-ann@my-domain.example.net' },
  { name: 'underscore', address: 'john_smith@example.com' },
  { name: 'tilde and hash', address: 'a~#@c.com' },
  { name: 'long', address: `${'x'.repeat(200)}.${'y'.repeat(50)}@${'sub.'.repeat(40)}example.info` },
  { name: 'quoted space', address: '"jane doe"@example.com' },
  { name: 'quoted percent', address: '"50%off"@example.com' },
  { name: 'quoted percent-encoding', address: '"a%41b"@example.com' },
  { name: 'quoted double quote', address: '"say "hi""@example.com' },
  { name: 'quoted angle brackets', address: '"<b>bold</b>"@example.com' },
  { name: 'quoted ampersand', address: '"tom&amp;jerry"@example.com' },
  { name: 'quoted backslash', address: '"back\\slash"@example.com' },
  { name: 'quoted script end', address: '"</script><script>alert(1)</script>"@example.com' },
  { name: 'quoted at sign', address: '"jane@home"@example.com' },
  { name: 'quoted Latin-1 letter', address: '"j\u00e4ne"@example.com' },
  { name: 'quoted tab', address: '"tab\there"@example.com' },
  // Characters that a mailto: address reads as the end of the recipient, or may not hold as
  // they are.
  { name: 'hash', address: 'room#12@example.com' },
  { name: 'quoted hash', address: '"room #12"@example.com' },
  { name: 'quoted question mark', address: '"why?"@example.com' },
  { name: 'quoted comma', address: '"doe, jane"@example.com' },
  { name: 'quoted ampersand and equals', address: '"a&b=c"@example.com' },
  { name: 'quoted slash', address: '"a/b"@example.com' },
  { name: 'quoted semicolon', address: '"a;b"@example.com' },
  { name: 'quoted plus', address: '"jane+news"@example.com' },
];

// A quoted local part for every byte value from 1 to 255 (as Latin-1 characters), one page.
export const EveryByteAddresses = Array.from(
  { length: 255 },
  (_, index) => `"a${String.fromCharCode(index + 1)}b"@example.com`,
);

export function splitAddress(address) {
  const at = address.indexOf('@');
  return { localPart: address.slice(0, at), domain: address.slice(at + 1) };
}

// What must stand nowhere in a page: the address, and its halves joined with or without "@".
export function tellTalesOf(address) {
  const { localPart, domain } = splitAddress(address);
  return [address, `${localPart}${domain}`, `${localPart}@${domain}`];
}
