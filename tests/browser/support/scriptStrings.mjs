// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// An attacker that goes further than an address harvester: it reads every JavaScript string
// literal in a page and decodes its escapes, then any percent-encoding left in it.

const SimpleEscapes = { b: '\b', f: '\f', n: '\n', r: '\r', t: '\t', v: '\v', 0: '\0' };

function decodeEscapes(body) {
  return body.replace(
    /\\(?:([0-3][0-7]{0,2}|[4-7][0-7]?)|x([0-9A-Fa-f]{2})|u\{([0-9A-Fa-f]+)\}|u([0-9A-Fa-f]{4})|\r\n|([\s\S]))/g,
    (whole, octal, hex, codePoint, unit, other) => {
      if (octal !== undefined) return String.fromCharCode(parseInt(octal, 8));
      if (hex !== undefined) return String.fromCharCode(parseInt(hex, 16));
      if (codePoint !== undefined) return String.fromCodePoint(parseInt(codePoint, 16));
      if (unit !== undefined) return String.fromCharCode(parseInt(unit, 16));
      if (other === undefined || other === '\n' || other === '\r') return '';
      return SimpleEscapes[other] ?? other;
    },
  );
}

function percentDecodeAll(text) {
  let previous;
  let current = text;
  do {
    previous = current;
    current = current.replace(/%([0-9A-Fa-f]{2})/g, (whole, hex) => String.fromCharCode(parseInt(hex, 16)));
  } while (current !== previous);
  return current;
}

// Every string literal of the page, with its escapes and its percent-encoding undone.
export function decodedScriptStrings(source) {
  const literals = source.match(/"(?:[^"\\\n]|\\[\s\S])*"|'(?:[^'\\\n]|\\[\s\S])*'/g) ?? [];
  return literals.map((literal) => percentDecodeAll(decodeEscapes(literal.slice(1, -1))));
}
