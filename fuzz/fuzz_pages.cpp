// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The page mode on any bytes, in both forms, under both rule sets and with a kept domain: it must
// not crash or read out of bounds whatever the markup (or the encoding it declares), and
// what it says of a page must hold: an unchanged page is given back byte for byte, a changed
// one scrambled something, every finding points into the page, and a page that the scan before
// parsing passes over gives nothing to rewrite or to name.

#include "PageRewriter.h"
#include "PageScan.h"

#include "SnippetComposer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void check(const quillmoor::pages::PageRewrite& rewrite, std::string_view page)
{
    require(rewrite.changed || rewrite.text == page, "an unchanged page is given back as it was");
    require(!rewrite.changed || rewrite.scrambled > 0, "a changed page had something scrambled");
    for (const quillmoor::pages::PageFinding& finding : rewrite.findings) {
        require(finding.offset <= page.size(), "a finding points into the page");
    }
}

} // namespace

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
        require(quillmoor::pages::mayHoldAnAddress(page) ||
                    (!first.changed && first.findings.empty()),
                "where the scan sees nothing, the rewrite finds nothing");
        check(rewriter.rewrite(first.text), first.text);
    }
    return 0;
}
