#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillmoor::cli {

// Decodes UTF-8 into the core's 8-bit text, one byte per character from U+0000 to U+00FF.
// Gives nothing for text with a character beyond Latin-1 or with bytes that are not UTF-8,
// since any replacement would change the address.
std::optional<std::string> latin1FromUtf8(std::string_view utf8);

} // namespace quillmoor::cli
