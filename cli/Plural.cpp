// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "Plural.h"

namespace quillmoor::cli {

// Chooses the phrase by count and fills only its first "{}": 0 with "{} pages" gives "0 pages".
// Without "{}" it stays as it is.
std::string counted(std::size_t count, std::string_view one, std::string_view many)
{
    std::string phrase(count == 1 ? one : many);
    const auto at = phrase.find("{}");
    if (at != std::string::npos) {
        phrase.replace(at, 2, std::to_string(count));
    }
    return phrase;
}

} // namespace quillmoor::cli
