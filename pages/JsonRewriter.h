// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "FeedRewriter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::pages {

// Takes the addresses out of JSON data (a search index): each address in a string's value, read
// through JSON's escapes ("\u0040") and the references of the HTML a string may hold, gives way
// to linkText, escaped as JSON needs. Names (the strings before ":") and everything between the
// strings keep every byte, so the data stays valid and means what it did but for the addresses.
// Nothing where the bytes are not JSON's tokens alone (a script, say): they are left as they are.
std::optional<FileEdits> jsonEdits(std::string_view json, PageEncoding encoding,
                                   std::string_view linkText,
                                   const std::vector<std::string>& keptDomains);

} // namespace quillmoor::pages
