// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "PageRewriter.h"

#include "HarvestedAddresses.h"
#include "HtmlDocument.h"
#include "HtmlText.h"
#include "NestingDepth.h"
#include "PageEdit.h"
#include "PageScan.h"
#include "PageWalk.h"
#include "ScriptBlock.h"

#include "HtmlEscape.h"
#include "SnippetComposer.h"
#include "StringSink.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quillmoor::pages {
namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The charset that the page's <meta> names, if any.
std::optional<std::string> declaredCharset(const GumboNode* node)
{
    if (node->type != GUMBO_NODE_DOCUMENT && node->type != GUMBO_NODE_ELEMENT) {
        return std::nullopt;
    }
    if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_META) {
        if (const GumboAttribute* charset =
                gumbo_get_attribute(&node->v.element.attributes, "charset")) {
            return std::string(trimmedHtmlSpace(charset->value));
        }
        const GumboAttribute* content = gumbo_get_attribute(&node->v.element.attributes, "content");
        const GumboAttribute* equiv =
            gumbo_get_attribute(&node->v.element.attributes, "http-equiv");
        if (content != nullptr && equiv != nullptr &&
            asciiLowercase(equiv->value) == "content-type") {
            const std::string value = asciiLowercase(content->value);
            const auto at = value.find("charset=");
            if (at != std::string::npos) {
                std::string_view label = std::string_view(value).substr(at + 8);
                label = label.substr(0, label.find_first_of("; \"'"));
                return std::string(trimmedHtmlSpace(label));
            }
        }
    }
    for (const GumboNode* child : childrenOf(node)) {
        if (auto charset = declaredCharset(child)) {
            return charset;
        }
    }
    return std::nullopt;
}

// Where the script block goes: before </body>, or at the end where the page has none.
std::size_t scriptBlockOffset(const GumboNode* node, std::string_view page)
{
    if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_BODY &&
        node->v.element.original_end_tag.length > 0) {
        return static_cast<std::size_t>(node->v.element.original_end_tag.data - page.data());
    }
    if (node->type == GUMBO_NODE_DOCUMENT || node->type == GUMBO_NODE_ELEMENT) {
        for (const GumboNode* child : childrenOf(node)) {
            const std::size_t offset = scriptBlockOffset(child, page);
            if (offset != page.size()) {
                return offset;
            }
        }
    }
    return page.size();
}

// Every run in the written page that a harvester takes for an address, where the walk read none
// (markup the parser drops from its tree: a repeated attribute, a second href, an end tag's
// attributes, a doctype), is named and counted as left: nothing stays in the page unnamed.
void nameWhatWasNotRead(PageRewrite& rewrite, const std::vector<CopiedBytes>& copied,
                        std::vector<std::size_t> accounted,
                        std::string_view why = reason::UnparsedMarkup)
{
    std::sort(accounted.begin(), accounted.end());
    const auto wasRead = [&](std::size_t sign) {
        return std::binary_search(accounted.begin(), accounted.end(), sign);
    };
    for (const HarvestedAddress& harvested : harvestedAddresses(rewrite.text)) {
        const auto sign = readOffset(copied, harvested.sign);
        if (!sign || wasRead(*sign)) {
            continue;
        }
        PageFinding& finding = rewrite.findings.emplace_back();
        finding.offset = readOffset(copied, harvested.offset).value_or(*sign);
        finding.address = rewrite.text.substr(harvested.offset, harvested.length);
        finding.reason = why;
        ++rewrite.left;
    }
}

// A finding about the page as a whole, at offset.
PageFinding aboutThePage(std::size_t offset, std::string_view why, std::string_view detail = {})
{
    PageFinding finding;
    finding.offset = offset;
    finding.reason = why;
    finding.detail = detail;
    return finding;
}

// Where the page as a whole is left as it was, what would have been scrambled stays too, for the
// page's reason.
void leaveWhole(std::vector<PageFinding>& findings, const PageFinding& page)
{
    for (PageFinding& finding : findings) {
        if (finding.scrambled || finding.reason == reason::Unexplained) {
            finding.scrambled = false;
            finding.reason = page.reason;
            finding.detail = page.detail;
        }
    }
    findings.insert(findings.begin(), page);
}

// A page nested too deeply to parse in good time: left as it was, with what a harvester finds in
// it named, each address with the depth it passed.
PageRewrite leftTooDeep(std::string_view page, std::size_t depth)
{
    PageRewrite rewrite;
    rewrite.text = page;
    // Nothing to say of a page that cannot hold an address, however deep.
    if (!mayHoldAnAddress(page)) {
        return rewrite;
    }
    const std::string detail = std::to_string(depth);
    rewrite.findings.push_back(aboutThePage(0, reason::TooDeep, detail));
    nameWhatWasNotRead(rewrite, {{0, page.size(), 0}}, {}, reason::TooDeep);
    for (PageFinding& finding : rewrite.findings) {
        finding.detail = detail;
    }
    return rewrite;
}

// The steps through its stack that the parser may take for a page before the page is too costly
// to read: a fixed multiple of its size, and as many for any page as for one of 64 KiB, so that
// what a page costs the parser stays a small multiple of what a flat page of its size costs.
std::size_t stackWorkLimit(std::size_t pageSize)
{
    constexpr std::size_t StepsPerByte = 64;
    constexpr std::size_t SmallestBudgetedPage = 64 * 1024;
    return StepsPerByte * std::max(pageSize, SmallestBudgetedPage);
}

} // namespace

PageRewriter::PageRewriter(Options options, SnippetComposer& composer)
    : m_options(std::move(options)), m_composer(composer)
{
}

PageRewrite PageRewriter::rewrite(std::string_view page) const
{
    if (page.starts_with("\xFF\xFE") || page.starts_with("\xFE\xFF")) {
        const HtmlDocument tree(page);
        return rewriteParsed(page, tree.root(), page, PageEncoding::Unsupported, nullptr);
    }
    if (const auto what = whyNoPage(page)) {
        PageRewrite rewrite;
        rewrite.text = page;
        rewrite.notHtml = true;
        rewrite.findings.push_back(aboutThePage(0, reason::NotHtml, *what));
        return rewrite;
    }
    // The page's markup shows it too deep, or too costly, for a parse before the parse; the
    // tree's own depth (which holds the document, <html>, <body> and the text) is the backstop.
    const NestingScan nesting = markupNesting(page, MaxDepth, stackWorkLimit(page.size()));
    if (nesting.tooDeep) {
        return leftTooDeep(page, nesting.deepest > MaxDepth ? MaxDepth : nesting.deepest - 1);
    }
    const HtmlDocument tree(page);
    if (treeDepth(tree.root(), MaxDepth + TreeBeyondMarkup) > MaxDepth + TreeBeyondMarkup) {
        return leftTooDeep(page, MaxDepth);
    }
    const PageEncoding encoding = page.starts_with(Utf8ByteOrderMark)
                                      ? PageEncoding::Utf8
                                      : encodingForLabel(declaredCharset(tree.root()).value_or(""));
    // The parser reads UTF-8 only: a windows-1252 page is read in UTF-8 and its places mapped
    // back, so that the parser's text and the walk's agree and places count the page's bytes.
    if (encoding == PageEncoding::Windows1252 && std::any_of(page.begin(), page.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        })) {
        const TranscodedText utf8 = utf8FromWindows1252(page);
        const HtmlDocument utf8Tree(utf8.text);
        return rewriteParsed(page, utf8Tree.root(), utf8.text, encoding, &utf8.originalOffset);
    }
    return rewriteParsed(page, tree.root(), page, encoding, nullptr);
}

PageRewrite PageRewriter::rewriteParsed(std::string_view page, const GumboInternalNode* root,
                                        std::string_view parsed, PageEncoding encoding,
                                        const std::vector<std::size_t>* originalOffset) const
{
    const auto inPage = [&](std::size_t offset) {
        return originalOffset == nullptr ? offset : (*originalOffset)[offset];
    };
    PageRewrite rewrite;
    rewrite.text = page;
    rewrite.encoding = encoding;
    // A link text goes into a UTF-8 page as its characters, and into any other as references.
    PageWalk walk(parsed,
                  encoding == PageEncoding::Windows1252 && originalOffset == nullptr
                      ? PageEncoding::Windows1252
                      : PageEncoding::Utf8,
                  encoding, m_options, m_composer);
    walk.walk(root);
    rewrite.kept = walk.kept;
    rewrite.verbatim = walk.verbatim;
    for (PageFinding& finding : walk.findings) {
        finding.offset = inPage(finding.offset);
    }
    for (std::size_t& sign : walk.accounted) {
        sign = inPage(sign);
    }
    rewrite.findings = std::move(walk.findings);
    const std::vector<CopiedBytes> wholePage = {{0, page.size(), 0}};
    const auto pageLeftWhole = [&](PageFinding page) {
        for (auto& [offset, address] : walk.carried) {
            PageFinding& finding = rewrite.findings.emplace_back();
            finding.offset = inPage(offset);
            finding.address = std::move(address);
            finding.scrambled = true;
        }
        leaveWhole(rewrite.findings, page);
        rewrite.left = walk.left + walk.scrambled + walk.replaced + walk.carried.size();
        nameWhatWasNotRead(rewrite, wholePage, std::move(walk.accounted));
        return std::move(rewrite);
    };

    if (encoding == PageEncoding::Unsupported) {
        // Nothing to read in it, nothing to say: the page cannot hold an address.
        if (!mayHoldAnAddress(page)) {
            return rewrite;
        }
        return pageLeftWhole(aboutThePage(0, reason::UnsupportedEncoding));
    }
    if (walk.scrambled == 0 && walk.replaced == 0) {
        rewrite.left = walk.left;
        nameWhatWasNotRead(rewrite, wholePage, std::move(walk.accounted));
        return finished(std::move(rewrite));
    }
    if (walk.scrambled > 0 && m_options.form.plainLinks) {
        // Plain links need no script: each leads to its page as it stands.
        walk.numberLinks({});
    } else if (walk.scrambled > 0) {
        std::optional<ScriptBlock> ownBlock;
        if (!walk.unScrambleScripts.empty() && !m_options.form.dataAttributes) {
            ownBlock = ScriptBlock::readBack(parsed, walk.unScrambleScripts, m_composer);
            if (!ownBlock) {
                return pageLeftWhole(aboutThePage(inPage(walk.unScrambleScripts.front().first),
                                                  reason::UnScrambleDefined));
            }
        }
        walk.edits.push_back(scriptBlockEdit(walk, ownBlock, scriptBlockOffset(root, parsed)));
    }
    for (PageEdit& edit : walk.edits) {
        const std::size_t begin = inPage(edit.offset);
        edit.length = inPage(edit.offset + edit.length) - begin;
        edit.offset = begin;
    }
    rewrite.text = applied(page, std::move(walk.edits), rewrite.copied);
    rewrite.changed = true;
    rewrite.scrambled = walk.scrambled + walk.replaced;
    rewrite.left = walk.left;
    nameWhatWasNotRead(rewrite, rewrite.copied, std::move(walk.accounted));
    return finished(std::move(rewrite));
}

// The script block with the page's links numbered: in place of the page's own block, or at
// offset.
PageEdit PageRewriter::scriptBlockEdit(PageWalk& walk, const std::optional<ScriptBlock>& ownBlock,
                                       std::size_t offset) const
{
    walk.numberLinks(ownBlock ? std::span<const ScriptHalves>(ownBlock->entries)
                              : std::span<const ScriptHalves>());
    StringSink block;
    if (!m_options.form.dataAttributes) {
        m_composer.writeScripts(walk.entries, block);
    } else if (!walk.hasDataLinks) {
        m_composer.writeDecoder(m_options.form, block);
    }
    if (m_options.falseAddresses && !walk.hasFalseAddresses) {
        m_composer.writeFalseAddresses(block);
    }
    if (ownBlock) {
        return {ownBlock->offset, ownBlock->length, block.take()};
    }
    return {offset, 0, block.take()};
}

// What the rewrite names: what it leaves, and in an audit what it scrambles too.
PageRewrite PageRewriter::finished(PageRewrite rewrite) const
{
    if (!m_options.nameScrambled) {
        std::erase_if(rewrite.findings,
                      [](const PageFinding& finding) { return finding.scrambled; });
    }
    return rewrite;
}

} // namespace quillmoor::pages
