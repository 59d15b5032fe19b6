// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

inline constexpr std::string_view MailtoScheme = "mailto:";

// A mailto: URL as a mail program reads it: the recipients before its "?" and those of its "to"
// header fields ("mailto:?to=jane@example.org" writes to jane), each percent-decoded once; the
// other header fields as the URL writes them; and the addresses those fields hold ("cc=", a body
// that names one) and its fragment, which the link exposes too.
struct MailtoUrl
{
    std::vector<std::string> recipients;
    // The header fields but "to", percent-encoded as written, joined by "&".
    std::string headerFields;
    std::vector<std::string> fieldAddresses;
};

// The URL as a browser reads the attribute, "mailto:" and all.
MailtoUrl readMailtoUrl(std::string_view url);

} // namespace quillmoor::pages
