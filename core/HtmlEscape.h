// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <string>
#include <string_view>

namespace quillmoor {

// ASCII letters in lower case, as HTML compares names and labels, and as domains compare.
std::string asciiLowercase(std::string_view text);

// Text without the spaces that HTML strips around values.
std::string_view trimmedHtmlSpace(std::string_view text);

// Text made safe to stand in HTML, in an attribute value or between tags, in any encoding that
// keeps ASCII: "&", "<", ">", the quotes and every character beyond ASCII become references.
// Bytes that are not UTF-8 become U+FFFD.
std::string escapeHtml(std::string_view utf8);

} // namespace quillmoor
