// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include "TranslatableText.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quillmoor::site {

// The tool's messages in the user's language, through GNU gettext: the language follows
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as GNU programs' does; in the C locale, or a language
// without a catalogue, every message stays English. The catalogues are found under
// share/locale beside the program's bin/, as an installation and a build both have them. Only
// the messages' language changes: how text and numbers are read stays as in the C locale.
void startMessages();

// The same with the catalogues in a folder of one's own (a test's, beside a build).
void startMessages(const std::string& catalogues);

// Whose language a message is in: its reader's, or English, for words that programs read.
enum class Language {
    Readers,
    English,
};

// A message in the user's language. Placeholders {1}, {2}, ... stand for the values that fill()
// puts in, in any order a language needs.
std::string tr(const char* english, Language language = Language::Readers);

// A message with a count in it, in the plural form the count takes in the user's language, the
// count filled in for {1}.
std::string trCount(std::size_t count, const char* one, const char* many,
                    Language language = Language::Readers);

// What the system says of an error number (errno): in the user's language, or in English as the
// C locale words it, whatever the user's language.
std::string systemWords(int error, Language language = Language::Readers);

// The message with {1}, {2}, ... replaced by the values, in one pass.
std::string fill(std::string_view message, std::initializer_list<std::string_view> values);

} // namespace quillmoor::site
