// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <optional>
#include <string_view>

namespace quillmoor::pages {

// Whether a page can hold anything that the rewriter would scramble or name, decided from its
// bytes without parsing them: an "@" in any form the rewriter decodes (as it stands, as a
// numeric character reference of any spelling, as &commat;, percent-encoded, or a "%" written
// as a reference), a NUL byte or the signature of a file that is no page, or a UTF-16 byte order
// mark. Where it says false, rewriting the page finds nothing and changes nothing, so most pages
// of a site need no parse at all. It reads each byte once.
bool mayHoldAnAddress(std::string_view page);

// Whether a character reference, read from after its "&" ("#64;", "#x40;", "commat;",
// "percnt;"), stands for an "@" or for the "%" that may percent-encode one.
bool referenceMatters(std::string_view afterAmpersand);

// Whether bytes start as gzip, bzip2, xz or zstd data do.
bool startsAsCompressedData(std::string_view bytes);

// Why bytes that carry an HTML name are no page, in English words for the tool to translate:
// they start as an image, an archive or a program does, or hold NUL bytes. Nothing for a page. A
// browser would not show them as one, and rewriting them could only do harm.
std::optional<std::string_view> whyNoPage(std::string_view page);

} // namespace quillmoor::pages
