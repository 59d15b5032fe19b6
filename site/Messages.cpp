// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "Messages.h"

#include <cstring>

#include <locale.h>

#include <clocale>
#include <filesystem>
#include <system_error>

#include <libintl.h>

namespace quillmoor::site {
namespace {

// Looks messages up with gettext in one domain and puts values in afterwards, so that a
// translation can move its placeholders. startMessages() sets the process-wide locale and binds
// the catalogues; until it has run, lookups give back the English text. Language::English goes
// round the catalogue altogether.
constexpr const char* Domain = "quillmoor-cli";

// share/locale beside the bin/ folder that holds the program.
std::string catalogueFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    // The first parent_path() drops the program's name, the second its folder: /opt/x/bin/tool
    // gives /opt/x/share/locale.
    return (program.parent_path().parent_path() / "share" / "locale").string();
}

} // namespace

void startMessages()
{
    startMessages(catalogueFolder());
}

void startMessages(const std::string& catalogues)
{
    // Messages only: character classes, numbers and collation stay the C locale's, so that no
    // locale changes how a page or an address is read.
    if (std::setlocale(LC_MESSAGES, "") == nullptr) {
        // setlocale() changes nothing when it fails, so messages stay English.
        return;
    }
    if (!catalogues.empty()) {
        bindtextdomain(Domain, catalogues.c_str());
    }
    // With character classes left in the C locale, gettext would otherwise convert translations to
    // that locale's character set and lose accented letters.
    bind_textdomain_codeset(Domain, "UTF-8");
    textdomain(Domain);
}

std::string tr(const char* english, Language language)
{
    return language == Language::English ? english : dgettext(Domain, english);
}

std::string trCount(std::size_t count, const char* one, const char* many, Language language)
{
    // In English only 1 takes the singular, so 0 takes many; otherwise the catalogue's own plural
    // rule chooses.
    const char* message = language == Language::English
                              ? (count == 1 ? one : many)
                              : dngettext(Domain, one, many, static_cast<unsigned long>(count));
    // The number's temporary string lives until fill() has returned, so the view of it stays
    // valid.
    return fill(message, {std::to_string(count)});
}

std::string fill(std::string_view message, std::initializer_list<std::string_view> values)
{
    std::string filled;
    filled.reserve(message.size());
    for (std::size_t at = 0; at < message.size(); ++at) {
        // Only a single digit from 1 to 9 counts, so "{10}" stays as text. The size check comes
        // first and keeps both look-aheads inside the message.
        const bool placeholder = message[at] == '{' && at + 2 < message.size() &&
                                 message[at + 1] >= '1' && message[at + 1] <= '9' &&
                                 message[at + 2] == '}';
        const auto index = placeholder ? static_cast<std::size_t>(message[at + 1] - '1') : 0;
        // A placeholder without a value is copied as it stands: with one value, "{2}" stays "{2}".
        if (placeholder && index < values.size()) {
            filled.append(values.begin()[index]);
            // The loop's own step passes the third character.
            at += 2;
        } else {
            filled.push_back(message[at]);
        }
    }
    return filled;
}

std::string systemWords(int error, Language language)
{
    if (language == Language::Readers) {
        return std::strerror(error);
    }
    // Made once, on first use, and kept for the life of the process.
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    // If that locale could not be made, the words come in the current message language instead.
    return cLocale == locale_t{} ? std::strerror(error) : ::strerror_l(error, cLocale);
}

} // namespace quillmoor::site
