// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// Runs the command-line tool that CTest names, as a site build would.
import { execFileSync } from 'node:child_process';

const cliPath = process.env.QUILLMOOR_CLI;

function cli() {
  if (!cliPath) {
    throw new Error('QUILLMOOR_CLI must name the quillmoor-cli program');
  }
  return cliPath;
}

// The text for the addresses; options are the tool's own, such as ['--csp'].
export function scramble(addresses, { falseAddresses = false, options = [] } = {}) {
  const flags = falseAddresses ? ['--false-addresses', ...options, '--'] : [...options, '--'];
  return execFileSync(cli(), [...flags, ...addresses], { encoding: 'latin1' });
}

// The decoder file of the --csp form, as the tool writes it for a site.
export function decoderScript(folder) {
  const path = `${folder}/quillmoor.js`;
  execFileSync(cli(), ['--write-decoder', path]);
  return path;
}

// The 26 decoys of a snippet, read off by their shape.
export function falseAddressesOf(snippet) {
  return snippet.match(/^[A-Za-z0-9_]{10}@[A-Za-z0-9]{10}\.com$/gm) ?? [];
}
