// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Runs the command-line tool that CTest names, as a site build would.
import { execFileSync } from 'node:child_process';

const cliPath = process.env.QUILLMOOR_CLI;

export function scramble(addresses, { falseAddresses = false } = {}) {
  if (!cliPath) {
    throw new Error('QUILLMOOR_CLI must name the quillmoor-cli program');
  }
  const options = falseAddresses ? ['--false-addresses', '--'] : ['--'];
  return execFileSync(cliPath, [...options, ...addresses], { encoding: 'latin1' });
}

// The 26 decoys of a snippet, read off by their shape.
export function falseAddressesOf(snippet) {
  return snippet.match(/^[A-Za-z0-9_]{10}@[A-Za-z0-9]{10}\.com$/gm) ?? [];
}
