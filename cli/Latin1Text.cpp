#include "Latin1Text.h"

namespace quillmoor::cli {

std::optional<std::string> latin1FromUtf8(std::string_view utf8)
{
    std::string latin1;
    latin1.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            latin1.push_back(static_cast<char>(lead));
            continue;
        }
        // U+0080 to U+00FF are the two-byte sequences led by C2 and C3; C0 and C1 would be
        // overlong forms and every other lead byte starts a character beyond Latin-1.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 == utf8.size()) {
            return std::nullopt;
        }
        const auto trail = static_cast<unsigned char>(utf8[++i]);
        if ((trail & 0xC0) != 0x80) {
            return std::nullopt;
        }
        latin1.push_back(static_cast<char>(((lead & 0x1F) << 6) | (trail & 0x3F)));
    }
    return latin1;
}

} // namespace quillmoor::cli
