// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PublishedFile.h"

#include "AddressCheck.h"
#include "AddressFinder.h"
#include "LayeredText.h"
#include "PageScan.h"
#include "TextCharacters.h"
#include "TranslatableText.h"
#include "Utf8.h"

#include <algorithm>
#include <optional>

namespace quillmoor::pages {
namespace {

bool isUtf8(std::string_view bytes)
{
    for (std::size_t position = 0; position < bytes.size();) {
        if (static_cast<unsigned char>(bytes[position]) < 0x80) {
            ++position;
            continue;
        }
        char32_t ignored = 0;
        const std::size_t length = decodeUtf8(bytes.substr(position), ignored);
        if (length == 0) {
            return false;
        }
        position += length;
    }
    return true;
}

// The name of the first element of an XML document, past its declaration, comments and doctype.
std::string_view rootElement(std::string_view text)
{
    std::size_t at = text.find('<');
    while (at != std::string_view::npos && at + 1 < text.size() &&
           (text[at + 1] == '?' || text[at + 1] == '!')) {
        at = text.find('<', at + 1);
    }
    if (at == std::string_view::npos) {
        return {};
    }
    const std::size_t end = text.find_first_of(" \t\r\n/>", at + 1);
    return text.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
}

// What the text is by its first bytes.
PublishedText textOf(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with("BEGIN:VCARD")) {
        return PublishedText::VCard;
    }
    if (text.starts_with("BEGIN:VCALENDAR")) {
        return PublishedText::Calendar;
    }
    if (text.starts_with("{") || text.starts_with("[")) {
        return PublishedText::Json;
    }
    if (text.starts_with("<")) {
        const std::string_view root = rootElement(text.substr(0, 4096));
        if (root == "rss" || root == "feed" || root == "rdf:RDF") {
            return PublishedText::Feed;
        }
        if (root == "urlset" || root == "sitemapindex") {
            return PublishedText::Sitemap;
        }
        return PublishedText::Xml;
    }
    return PublishedText::Plain;
}

// What the text is, in English words for the tool to translate.
const char* wordsFor(PublishedText text)
{
    switch (text) {
    case PublishedText::VCard:
        return N_("a vCard");
    case PublishedText::Calendar:
        return N_("a calendar");
    case PublishedText::Json:
        return N_("JSON data");
    case PublishedText::Feed:
        return N_("a feed");
    case PublishedText::Sitemap:
        return N_("a sitemap");
    case PublishedText::Xml:
        return N_("an XML document");
    case PublishedText::Plain:
        break;
    }
    return N_("a text file");
}

// How far around a place that may hold an "@" the file is read: more than the longest address
// with every character escaped, and the URL or pattern around it that tells what it is.
constexpr std::size_t Reach = 2048;

// Whether a reference after its "&" may spell an "@" (or the "%" of "%40"), as it stands or,
// escaped once more as a feed escapes markup, after "&amp;".
bool spellsAnAtSign(std::string_view reference)
{
    if (reference.starts_with("amp;")) {
        reference.remove_prefix(4);
    }
    return referenceMatters(reference);
}

// Adds the places where needle stands in bytes that accepts.
template <typename Accept>
void addPlaces(std::string_view bytes, std::string_view needle, std::vector<std::size_t>& places,
               Accept accept)
{
    for (std::size_t at = bytes.find(needle); at != std::string_view::npos;
         at = bytes.find(needle, at + 1)) {
        if (accept(at)) {
            places.push_back(at);
        }
    }
}

// Where the file may hold an "@" in any form the reading decodes: as it stands, as a reference,
// percent-encoded, as a JSON escape (of the "@", or of the "&" of a reference). Most files of a
// site hold none, and most of a file that holds some is far from them.
std::vector<std::size_t> possibleAtSigns(std::string_view bytes)
{
    std::vector<std::size_t> places;
    addPlaces(bytes, "@", places, [](std::size_t) { return true; });
    addPlaces(bytes, "&", places,
              [&](std::size_t at) { return spellsAnAtSign(bytes.substr(at + 1, 24)); });
    addPlaces(bytes, "%40", places, [](std::size_t) { return true; });
    addPlaces(bytes, "\\u00", places,
              [&](std::size_t at) { return escapesAnAtSign(bytes.substr(at)); });
    std::sort(places.begin(), places.end());
    return places;
}

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A stretch of the file to read, from begin to end.
struct Stretch
{
    std::size_t begin;
    std::size_t end;
};

// The stretches around the places, joined where they meet, each starting and ending at a space
// where one is near: so that no reference, escape or character is cut in two.
std::vector<Stretch> stretchesAround(std::string_view bytes, const std::vector<std::size_t>& places)
{
    const auto toSpace = [&](std::size_t from) {
        const std::size_t limit = std::min(bytes.size(), from + 256);
        std::size_t at = from;
        while (at < limit && !isAsciiSpace(bytes[at])) {
            ++at;
        }
        if (at == limit) {
            at = from;
        }
        while (at < bytes.size() && (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80) {
            ++at;
        }
        return at;
    };
    std::vector<Stretch> stretches;
    for (const std::size_t place : places) {
        const std::size_t begin = place > Reach ? toSpace(place - Reach) : 0;
        const std::size_t end = toSpace(std::min(bytes.size(), place + Reach));
        if (!stretches.empty() && begin <= stretches.back().end) {
            stretches.back().end = std::max(stretches.back().end, end);
        } else {
            stretches.push_back({begin, end});
        }
    }
    return stretches;
}

// The addresses around the places that may spell an at sign, named or counted where they start
// in [from, to) of bytes.
void readAround(std::string_view bytes, const std::vector<std::size_t>& places,
                const char* kindWords, std::size_t from, std::size_t to,
                const std::vector<std::string>& keptDomains, PublishedFileReading& reading)
{
    for (const Stretch& stretch : stretchesAround(bytes, places)) {
        const LayeredText read(bytes.substr(stretch.begin, stretch.end - stretch.begin),
                               reading.encoding);
        const std::string& text = read.text();
        for (const AddressSpan& span : findAddresses(text)) {
            PageFinding finding;
            finding.offset = stretch.begin + read.fileOffset(span.offset);
            if (finding.offset < from || finding.offset >= to) {
                continue;
            }
            finding.address = addressAt(text, span);
            finding.reason =
                span.place == AddressPlace::Mailbox ? reason::InFile : reasonOf(span.place);
            finding.verbatim =
                span.place != AddressPlace::Mailbox && span.place != AddressPlace::RunsOn;
            if (finding.verbatim) {
                ++reading.verbatim;
            } else if (isAtDomain(finding.address, keptDomains)) {
                ++reading.kept;
                continue;
            } else {
                ++reading.exposed;
            }
            finding.detail =
                span.place == AddressPlace::RunsOn
                    ? characterTextAt(text, span.offset + span.length)
                    : std::string(span.place == AddressPlace::Mailbox ? kindWords : "");
            reading.findings.push_back(std::move(finding));
        }
    }
}

} // namespace

PublishedKind publishedKindOf(std::string_view bytes)
{
    if (startsAsCompressedData(bytes)) {
        return PublishedKind::Compressed;
    }
    return whyNoPage(bytes) ? PublishedKind::NotText : PublishedKind::Text;
}

PublishedFileReading readPublishedFile(std::string_view bytes,
                                       const std::vector<std::string>& keptDomains)
{
    PublishedFileReading reading;
    reading.kind = publishedKindOf(bytes);
    if (reading.kind != PublishedKind::Text) {
        return reading;
    }
    const std::vector<std::size_t> places = possibleAtSigns(bytes);
    if (places.empty()) {
        return reading;
    }
    reading.encoding = isUtf8(bytes) ? PageEncoding::Utf8 : PageEncoding::Windows1252;
    readAround(bytes, places, publishedKindWords(bytes), 0, bytes.size(), keptDomains, reading);
    return reading;
}

PublishedFileReading readPublishedWindow(std::string_view window, PageEncoding encoding,
                                         const char* kindWords, std::size_t from, std::size_t to,
                                         const std::vector<std::string>& keptDomains)
{
    PublishedFileReading reading;
    reading.kind = PublishedKind::Text;
    reading.encoding = encoding;
    readAround(window, possibleAtSigns(window), kindWords, from, to, keptDomains, reading);
    return reading;
}

bool escapesAnAtSign(std::string_view text)
{
    const std::string_view code = text.substr(std::min<std::size_t>(4, text.size()), 2);
    return text.starts_with("\\u00") && (code == "40" || code == "26");
}

PublishedText publishedTextOf(std::string_view firstBytes)
{
    return textOf(firstBytes.substr(0, 4096));
}

const char* publishedKindWords(std::string_view firstBytes)
{
    return wordsFor(publishedTextOf(firstBytes));
}

std::optional<std::size_t> utf8Prefix(std::string_view bytes)
{
    // The last character's lead byte, and whether all of it is there.
    std::size_t cut = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        if (byte >= 0xC0) {
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            cut = length > back ? bytes.size() - back : bytes.size();
        }
        break;
    }
    if (!isUtf8(bytes.substr(0, cut))) {
        return std::nullopt;
    }
    return cut;
}

} // namespace quillmoor::pages
