// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The page mode on any bytes, in both forms, under both rule sets and with a kept domain: it must
// not crash or read out of bounds whatever the markup (or the encoding it declares, or how deep
// it nests), and what it says of a page must hold: an unchanged page is given back byte for
// byte, a page is never answered with nothing, a changed one keeps every byte outside what it
// reports it wrote and scrambled something, every finding points into the page, and a page that the
// scan before parsing passes over gives nothing to rewrite or to name. And nothing is left unnamed:
// every run in a written page that a pattern-matching harvester takes for an address is named by
// the report (or stands at a domain the site keeps). The same bytes are read as a file beside the
// pages, and rewritten as a feed or JSON data where they are one.

#include "PageRewriter.h"
#include "PageScan.h"
#include "PublishedFile.h"
#include "PublishedRewriter.h"

#include "SnippetComposer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool inLocalPart(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '%' ||
           c == '+' || c == '-';
}

bool inDomain(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

std::string lowercase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        c = isAsciiLetter(c) ? static_cast<char>(c | 0x20) : c;
    }
    return lower;
}

// What a harvester's pattern takes around each "@": its domain's first label, "@" and all, as
// the finding that names it must hold it. File names ("logo@2x.png") are no address, and the
// kept domain is unreported.
void requireEveryHarvestedRunNamed(const quillmoor::pages::PageRewrite& rewrite)
{
    const std::string_view text = rewrite.text;
    std::string named;
    for (const quillmoor::pages::PageFinding& finding : rewrite.findings) {
        named += lowercase(finding.address) + '\n';
    }
    // The comments of false addresses are there for harvesters to take: a page may hold more
    // than one (a block pasted twice), and each is read as one.
    std::vector<std::pair<std::size_t, std::size_t>> falseComments;
    for (std::size_t start = text.find(quillmoor::FalseAddressesHeading);
         start != std::string_view::npos;
         start = text.find(quillmoor::FalseAddressesHeading, start + 1)) {
        falseComments.emplace_back(start, text.find("-->", start));
    }
    const auto inFalseComment = [&](std::size_t at) {
        return std::any_of(falseComments.begin(), falseComments.end(), [&](const auto& comment) {
            return at > comment.first && at < comment.second;
        });
    };
    // A pattern's matches do not overlap: a run ends where the last one did.
    std::size_t lastEnd = 0;
    for (std::size_t at = text.find('@'); at != std::string_view::npos;
         at = text.find('@', at + 1)) {
        if (at <= lastEnd || inFalseComment(at)) {
            continue;
        }
        // A local part of dots alone is none: no address starts with a dot.
        std::size_t begin = at;
        while (begin > lastEnd && inLocalPart(text[begin - 1])) {
            --begin;
        }
        if (text.substr(begin, at - begin).find_first_not_of('.') == std::string_view::npos) {
            continue;
        }
        std::size_t end = at + 1;
        while (end < text.size() && inDomain(text[end])) {
            ++end;
        }
        while (end > at + 1 && (text[end - 1] == '.' || text[end - 1] == '-')) {
            --end;
        }
        const std::string domain = lowercase(text.substr(at + 1, end - at - 1));
        const auto lastDot = domain.rfind('.');
        if (lastDot == std::string::npos || lastDot == 0) {
            continue;
        }
        const std::string topLevel = domain.substr(lastDot + 1);
        bool letters = topLevel.size() >= 2;
        for (const char c : topLevel) {
            letters = letters && isAsciiLetter(c);
        }
        constexpr std::string_view FileExtensions =
            " png jpg jpeg gif svg webp avif ico bmp tiff css js html htm pdf json ";
        lastEnd = end;
        if (!letters || FileExtensions.find(" " + topLevel + " ") != std::string_view::npos ||
            domain == "example.org" || domain.ends_with(".example.org")) {
            continue;
        }
        const std::string key = "@" + domain.substr(0, domain.find('.'));
        if (named.find(key) == std::string::npos) {
            std::fprintf(stderr, "unnamed: %s\n", std::string(text.substr(at, end - at)).c_str());
        }
        require(named.find(key) != std::string::npos,
                "every address a harvester finds in the written page is named");
    }
}

// Every byte of the page outside what the rewrite reports it wrote is in the written page, in
// its order: nothing is lost, doubled or moved.
void requireOnlyTheEditsChanged(const quillmoor::pages::PageRewrite& rewrite, std::string_view page)
{
    std::size_t written = 0;
    std::size_t read = 0;
    for (const quillmoor::pages::CopiedBytes& bytes : rewrite.copied) {
        require(bytes.written >= written && bytes.read >= read, "copied bytes stay in order");
        require(bytes.read + bytes.length <= page.size() &&
                    bytes.written + bytes.length <= rewrite.text.size(),
                "copied bytes lie within both pages");
        require(std::string_view(rewrite.text).substr(bytes.written, bytes.length) ==
                    page.substr(bytes.read, bytes.length),
                "copied bytes are the page's");
        written = bytes.written + bytes.length;
        read = bytes.read + bytes.length;
    }
    require(read == page.size(), "the page's end is copied");
}

void check(const quillmoor::pages::PageRewrite& rewrite, std::string_view page)
{
    require(rewrite.changed || rewrite.text == page, "an unchanged page is given back as it was");
    require(page.empty() || !rewrite.text.empty(), "a page is never answered with nothing");
    if (rewrite.changed) {
        requireOnlyTheEditsChanged(rewrite, page);
    }
    require(!rewrite.changed || rewrite.scrambled > 0, "a changed page had something scrambled");
    for (const quillmoor::pages::PageFinding& finding : rewrite.findings) {
        require(finding.offset <= page.size(), "a finding points into the page");
    }
}

} // namespace

// The same bytes as a file a site publishes beside its pages: every finding points into it, in
// order, at the start of an address that holds an "@" once decoded.
void checkAsPublishedFile(std::string_view bytes)
{
    const auto reading = quillmoor::pages::readPublishedFile(bytes, {"example.org"});
    std::size_t last = 0;
    for (const quillmoor::pages::PageFinding& finding : reading.findings) {
        require(finding.offset < bytes.size(), "a published file's finding points into it");
        require(finding.offset >= last, "a published file's findings come in order");
        require(finding.address.find('@') != std::string::npos, "a finding names an address");
        last = finding.offset;
    }
    require(reading.kind == quillmoor::pages::PublishedKind::Text || reading.findings.empty(),
            "a file that holds no text is not read");
}

// The same bytes as a feed or JSON data that --in-place rewrites: what it takes out and what it
// leaves point into the file, and the written file reads the same way again with nothing more to
// take out, so that its edits kept the structure they were made in.
void checkAsRewrittenFile(std::string_view bytes)
{
    quillmoor::pages::PageRewriter::Options options;
    options.keptDomains = {"example.org"};
    const quillmoor::pages::PublishedRewriter rewriter(options);
    const auto rewrite = rewriter.rewrite(bytes);
    if (!rewrite) {
        return;
    }
    require(rewrite->changed == !rewrite->replaced.empty(), "a changed file lost an address");
    for (const auto* findings : {&rewrite->replaced, &rewrite->left.findings}) {
        for (const quillmoor::pages::PageFinding& finding : *findings) {
            require(finding.offset <= bytes.size(), "a rewritten file's finding points into it");
        }
    }
    const auto again = rewriter.rewrite(rewrite->changed ? std::string_view(rewrite->text) : bytes);
    require(again.has_value(), "a rewritten file is read as it was");
    require(again->replaced.empty(), "a rewritten file has nothing more to take out");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    for (const bool dataAttributes : {false, true}) {
        quillmoor::SnippetComposer composer(quillmoor::Markup::Html5);
        quillmoor::pages::PageRewriter::Options options;
        options.form.dataAttributes = dataAttributes;
        options.rules =
            dataAttributes ? quillmoor::AddressRules::Rfc : quillmoor::AddressRules::Window;
        if (dataAttributes) {
            options.keptDomains = {"example.org"};
        }
        const quillmoor::pages::PageRewriter rewriter(options, composer);
        const quillmoor::pages::PageRewrite first = rewriter.rewrite(page);
        check(first, page);
        // A file that is no page is named as a whole and never read for addresses.
        if (!first.notHtml) {
            requireEveryHarvestedRunNamed(first);
        }
        require(quillmoor::pages::mayHoldAnAddress(page) ||
                    (!first.changed && first.findings.empty()),
                "where the scan sees nothing, the rewrite finds nothing");
        check(rewriter.rewrite(first.text), first.text);
    }
    checkAsPublishedFile(page);
    checkAsRewrittenFile(page);
    return 0;
}
