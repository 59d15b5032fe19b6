// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "NestingDepth.h"

#include "HtmlDocument.h"

#include "HtmlEscape.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quillmoor::pages {
namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isTagNameCharacter(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements that hold nothing: a leaf wherever they stand.
bool isVoid(std::string_view name)
{
    return isOneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link",
                          "meta", "param", "source", "track", "wbr", "keygen", "basefont",
                          "bgsound", "frame", "image"});
}

// Elements whose text is no markup: the parser reads on to their end tag, in any case.
bool holdsRawText(std::string_view name)
{
    return isOneOf(
        name, {"script", "style", "textarea", "title", "xmp", "iframe", "noembed", "noframes"});
}

// Elements whose start tag closes an open <p>, as the parser does.
bool closesParagraph(std::string_view name)
{
    return isOneOf(name, {"address", "article", "aside",   "blockquote", "center",   "details",
                          "dialog",  "dir",     "div",     "dl",         "fieldset", "figcaption",
                          "figure",  "footer",  "form",    "h1",         "h2",       "h3",
                          "h4",      "h5",      "h6",      "header",     "hgroup",   "hr",
                          "main",    "menu",    "nav",     "ol",         "p",        "pre",
                          "listing", "section", "summary", "table",      "ul",       "li",
                          "dd",      "dt",      "search"});
}

// Elements that the parser's rules call special: past them an end tag closes no phrasing
// element, and but for <address>, <div> and <p> a list item closes no list item.
bool isSpecial(std::string_view name)
{
    return isOneOf(name, {"address",    "div",     "p",       "applet",   "article",  "aside",
                          "blockquote", "button",  "caption", "center",   "colgroup", "dd",
                          "details",    "dialog",  "dir",     "dl",       "dt",       "fieldset",
                          "figcaption", "figure",  "footer",  "form",     "h1",       "h2",
                          "h3",         "h4",      "h5",      "h6",       "header",   "hgroup",
                          "li",         "listing", "main",    "marquee",  "menu",     "nav",
                          "object",     "ol",      "pre",     "section",  "select",   "summary",
                          "table",      "tbody",   "td",      "template", "tfoot",    "th",
                          "thead",      "tr",      "ul",      "search",   "svg",      "math"});
}

// A table's parts, which the parser drops outside a table.
bool isTablePart(std::string_view name)
{
    return isOneOf(name,
                   {"tr", "td", "th", "tbody", "thead", "tfoot", "caption", "col", "colgroup"});
}

// HTML elements whose start tag, inside <svg> or <math>, ends the foreign content.
bool leavesForeignContent(std::string_view name)
{
    return isOneOf(name,
                   {"b",       "big",   "blockquote", "body",   "br",     "center", "code", "dd",
                    "div",     "dl",    "dt",         "em",     "embed",  "h1",     "h2",   "h3",
                    "h4",      "h5",    "h6",         "head",   "hr",     "i",      "img",  "li",
                    "listing", "menu",  "meta",       "nobr",   "ol",     "p",      "pre",  "ruby",
                    "s",       "small", "span",       "strong", "strike", "sub",    "sup",  "table",
                    "tt",      "u",     "ul",         "var",    "font"});
}

// Elements past which the parser looks for no element to close: its scopes' boundaries.
bool boundsScope(std::string_view name)
{
    return isOneOf(name, {"html", "table", "td", "th", "caption", "marquee", "object", "applet",
                          "template", "button", "select", "svg", "math"});
}

// Elements that the parser opens again where markup closed them too early ("<b><p>x</p>y" has
// "y" in a <b> of its own): the list of active formatting elements.
bool isFormatting(std::string_view name)
{
    return isOneOf(name, {"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small",
                          "strike", "strong", "tt", "u"});
}

// Elements that put a marker on that list: nothing before it is opened again inside them.
bool marksFormatting(std::string_view name)
{
    return isOneOf(name, {"td", "th", "caption", "applet", "marquee", "object", "template"});
}

// Start tags before which the parser does not open formatting elements again: those that close
// a <p> or a table's parts, and the head's.
bool reconstructsFormatting(std::string_view name)
{
    return !closesParagraph(name) &&
           !isOneOf(name,
                    {"table",   "tr",       "td",       "th",       "tbody",    "thead",    "tfoot",
                     "caption", "col",      "colgroup", "option",   "optgroup", "html",     "head",
                     "body",    "frameset", "frame",    "base",     "link",     "meta",     "style",
                     "script",  "title",    "template", "noscript", "noframes", "textarea", "xmp",
                     "iframe",  "noembed",  "plaintext"});
}

// Where the tag that starts at offset ends: after its ">", quoted values passed over.
std::size_t tagEnd(std::string_view page, std::size_t offset)
{
    char quote = 0;
    for (std::size_t i = offset; i < page.size(); ++i) {
        const char c = page[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return page.size();
}

std::size_t after(std::string_view page, std::size_t from, std::string_view text)
{
    const std::size_t at = page.find(text, from);
    return at == std::string_view::npos ? page.size() : at + text.size();
}

// Where the raw text of an element named name that starts at from ends: at its end tag, whose
// name may be written in any case ("</TITLE>") and ends at a space, "/" or ">".
std::size_t rawTextEnd(std::string_view page, std::size_t from, std::string_view name)
{
    for (std::size_t at = page.find("</", from); at != std::string_view::npos;
         at = page.find("</", at + 2)) {
        const std::size_t nameEnd = at + 2 + name.size();
        if (nameEnd > page.size()) {
            break;
        }
        const bool named = asciiLowercase(page.substr(at + 2, name.size())) == name;
        const bool ended = nameEnd == page.size() || page[nameEnd] == '>' || page[nameEnd] == '/' ||
                           page[nameEnd] == ' ' || page[nameEnd] == '\t' || page[nameEnd] == '\n' ||
                           page[nameEnd] == '\r' || page[nameEnd] == '\f';
        if (named && ended) {
            return at;
        }
    }
    return page.size();
}

// The parser's stack of open elements, as far as its depth goes, and its list of active
// formatting elements: each name once, by number, with where its open elements stand, so that
// what an end tag closes is found in constant time.
class OpenElements
{
public:
    std::size_t depth() const { return m_stack.size(); }

    void open(const std::string& name)
    {
        const std::uint32_t id = idOf(name);
        push(id);
        if (boundsScope(name)) {
            m_boundaries.push_back(m_stack.size());
        }
        if (isSpecial(name)) {
            m_specials.push_back(m_stack.size());
            if (!isOneOf(name, {"address", "div", "p"})) {
                m_listBarriers.push_back(m_stack.size());
            }
        }
        if (marksFormatting(name)) {
            m_formatting.push_back({Marker, 0});
        } else if (isFormatting(name)) {
            m_formatting.push_back({id, m_serials.back()});
        }
    }

    // Opens again the formatting elements that markup closed too early, as the parser does
    // before text and most start tags; how many it opened.
    std::size_t reopenFormatting()
    {
        std::size_t first = m_formatting.size();
        while (first > 0 && m_formatting[first - 1].id != Marker &&
               !isOpen(m_formatting[first - 1])) {
            --first;
        }
        for (std::size_t k = first; k < m_formatting.size(); ++k) {
            push(m_formatting[k].id);
            m_formatting[k].serial = m_serials.back();
        }
        return m_formatting.size() - first;
    }

    // An end tag of a formatting element takes its entry off the list.
    void forgetFormatting(const std::string& name)
    {
        const auto id = m_ids.find(name);
        if (id == m_ids.end()) {
            return;
        }
        for (std::size_t k = m_formatting.size(); k > 0; --k) {
            if (m_formatting[k - 1].id == Marker) {
                return;
            }
            if (m_formatting[k - 1].id == id->second) {
                m_formatting.erase(m_formatting.begin() + static_cast<std::ptrdiff_t>(k - 1));
                return;
            }
        }
    }

    // Where the nearest open element of these names stands (1 for the bottom one), 0 for none.
    std::size_t nearest(std::initializer_list<std::string_view> names) const
    {
        std::size_t place = 0;
        for (const std::string_view name : names) {
            const auto id = m_ids.find(std::string(name));
            if (id != m_ids.end() && !m_places[id->second].empty()) {
                place = std::max(place, m_places[id->second].back());
            }
        }
        return place;
    }

    std::size_t nearestBoundary() const { return m_boundaries.empty() ? 0 : m_boundaries.back(); }

    std::size_t nearestSpecial() const { return m_specials.empty() ? 0 : m_specials.back(); }

    std::size_t nearestListBarrier() const
    {
        return m_listBarriers.empty() ? 0 : m_listBarriers.back();
    }

    // Closes the element that stands at place and every one opened after it; a scope's boundary
    // takes the formatting elements opened inside it off the list.
    void closeFrom(std::size_t place)
    {
        while (place > 0 && m_stack.size() >= place) {
            const std::uint32_t id = m_stack.back();
            m_places[id].pop_back();
            if (!m_boundaries.empty() && m_boundaries.back() == m_stack.size()) {
                m_boundaries.pop_back();
            }
            if (!m_specials.empty() && m_specials.back() == m_stack.size()) {
                m_specials.pop_back();
            }
            if (!m_listBarriers.empty() && m_listBarriers.back() == m_stack.size()) {
                m_listBarriers.pop_back();
            }
            m_stack.pop_back();
            m_serials.pop_back();
            if (m_markedIds.contains(id)) {
                clearFormattingToMarker();
            }
        }
    }

    // Closes the nearest of targets where it stands nearer than any of stoppers and any
    // boundary of a scope, as the parser closes an element "in scope".
    void closeInScope(std::initializer_list<std::string_view> targets,
                      std::initializer_list<std::string_view> stoppers = {})
    {
        const std::size_t target = nearest(targets);
        if (target > std::max(nearest(stoppers), nearestBoundary())) {
            closeFrom(target);
        }
    }

    // Closes the nearest of targets where no table stands nearer: a table's parts.
    void closeInTable(std::initializer_list<std::string_view> targets)
    {
        const std::size_t target = nearest(targets);
        if (target > nearest({"table"})) {
            closeFrom(target);
        }
    }

private:
    static constexpr std::uint32_t Marker = static_cast<std::uint32_t>(-1);

    struct Formatting
    {
        std::uint32_t id;
        // Which opening of the element it is, told apart from another in the same place.
        std::uint64_t serial;
    };

    bool isOpen(const Formatting& entry) const
    {
        const auto& places = m_places[entry.id];
        return std::any_of(places.rbegin(), places.rend(),
                           [&](std::size_t place) { return m_serials[place - 1] == entry.serial; });
    }

    void push(std::uint32_t id)
    {
        m_stack.push_back(id);
        m_serials.push_back(++m_lastSerial);
        m_places[id].push_back(m_stack.size());
    }

    void clearFormattingToMarker()
    {
        while (!m_formatting.empty()) {
            const bool marker = m_formatting.back().id == Marker;
            m_formatting.pop_back();
            if (marker) {
                break;
            }
        }
    }

    std::uint32_t idOf(const std::string& name)
    {
        const auto [at, added] = m_ids.try_emplace(name, static_cast<std::uint32_t>(m_ids.size()));
        if (added) {
            m_places.emplace_back();
            if (marksFormatting(name)) {
                m_markedIds.insert(at->second);
            }
        }
        return at->second;
    }

    std::vector<std::uint32_t> m_stack;
    std::vector<std::uint64_t> m_serials;
    std::uint64_t m_lastSerial = 0;
    std::unordered_map<std::string, std::uint32_t> m_ids;
    std::unordered_set<std::uint32_t> m_markedIds;
    std::vector<std::vector<std::size_t>> m_places;
    std::vector<std::size_t> m_boundaries;
    std::vector<std::size_t> m_specials;
    std::vector<std::size_t> m_listBarriers;
    std::vector<Formatting> m_formatting;
};

// The part of a table that the parser opens itself where markup leaves it out ("<table><td>"
// is in a <tbody> and a <tr>): where a table is open, and none of parts stands inside it.
void openTableParts(OpenElements& open, std::initializer_list<std::string_view> parts,
                    const std::string& implied)
{
    const std::size_t table = open.nearest({"table"});
    if (table > 0 && table == open.nearestBoundary() && open.nearest(parts) < table) {
        open.open(implied);
    }
}

// A list item closes the one before it where no special element other than itself stands
// between ("<li><blockquote><li>" nests).
void closeListItem(OpenElements& open, std::initializer_list<std::string_view> items)
{
    const std::size_t item = open.nearest(items);
    if (item > 0 && item == open.nearestListBarrier()) {
        open.closeFrom(item);
    }
}

// What the parser closes before it opens an element named name.
void closeBeforeOpening(OpenElements& open, std::string_view name)
{
    if (closesParagraph(name)) {
        open.closeInScope({"p"});
    }
    if (name == "table") {
        // A table in a table, but for one in a cell or a caption, ends the table first.
        const std::size_t table = open.nearest({"table"});
        if (table > 0 && table > open.nearest({"td", "th", "caption"})) {
            open.closeFrom(table);
        }
    }
    if (name == "li") {
        closeListItem(open, {"li"});
    } else if (name == "dt" || name == "dd") {
        closeListItem(open, {"dt", "dd"});
    } else if (name == "td" || name == "th") {
        open.closeInTable({"td", "th"});
        openTableParts(open, {"tbody", "thead", "tfoot"}, "tbody");
        openTableParts(open, {"tr"}, "tr");
    } else if (name == "tr") {
        open.closeInTable({"td", "th"});
        open.closeInTable({"tr"});
        openTableParts(open, {"tbody", "thead", "tfoot"}, "tbody");
    } else if (isOneOf(name, {"tbody", "thead", "tfoot"})) {
        open.closeInTable({"td", "th"});
        open.closeInTable({"tr"});
        open.closeInTable({"tbody", "thead", "tfoot"});
    } else if (name == "option" || name == "optgroup") {
        if (open.nearest({"option"}) == open.depth()) {
            open.closeFrom(open.depth());
        }
    } else if (isOneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6"})) {
        if (open.nearest({"h1", "h2", "h3", "h4", "h5", "h6"}) == open.depth()) {
            open.closeFrom(open.depth());
        }
    }
}

// What the parser closes at an end tag: the nearest open element of its name, and all opened
// after it. A special element's end tag does so where no scope's boundary stands between (a
// boundary's own end tag closes it); another's where no special element stands between, and a
// formatting element's, where one does, leaves the block after it open in a copy of its own.
void closeAtEndTag(OpenElements& open, const std::string& name)
{
    if (isFormatting(name)) {
        open.forgetFormatting(name);
    }
    const std::size_t place = open.nearest({name});
    if (place == 0) {
        return;
    }
    if (isTablePart(name)) {
        // Within the table that stands nearest.
        if (place > open.nearest({"table"})) {
            open.closeFrom(place);
        }
    } else if (boundsScope(name)) {
        open.closeFrom(place);
    } else if (name == "li") {
        if (place > std::max(open.nearestBoundary(), open.nearest({"ul", "ol"}))) {
            open.closeFrom(place);
        }
    } else if (isSpecial(name)) {
        if (place > open.nearestBoundary()) {
            open.closeFrom(place);
        }
    } else if (place >= open.nearestSpecial()) {
        open.closeFrom(place);
    }
}

} // namespace

NestingScan markupNesting(std::string_view page, std::size_t limit, std::size_t workLimit)
{
    NestingScan scan;
    OpenElements open;
    const auto tooMuch = [&] {
        return scan.deepest > limit || scan.work > workLimit;
    };
    // Text between tags makes the parser open again what markup closed too early.
    const auto textBefore = [&](std::size_t from, std::size_t to) {
        const std::string_view text = page.substr(from, to - from);
        if (text.find_first_not_of(" \t\n\r\f") != std::string_view::npos &&
            open.nearest({"select"}) == 0) {
            scan.work += open.reopenFormatting();
            scan.deepest = std::max(scan.deepest, open.depth());
        }
    };
    std::size_t at = page.find('<');
    while (at != std::string_view::npos && at + 1 < page.size() && !tooMuch()) {
        const std::string_view rest = page.substr(at);
        std::size_t next = at + 1;
        if (rest.starts_with("<!--")) {
            next = after(page, at + 4, "-->");
        } else if (rest[1] == '!' || rest[1] == '?') {
            next = tagEnd(page, at);
        } else if (rest[1] == '/' && at + 2 < page.size() && isAsciiLetter(rest[2])) {
            std::size_t nameEnd = at + 2;
            while (nameEnd < page.size() && isTagNameCharacter(page[nameEnd])) {
                ++nameEnd;
            }
            const std::string name = asciiLowercase(page.substr(at + 2, nameEnd - at - 2));
            // In a <select> the parser takes only its own end tags and its options', and in a
            // table's, a table's end tags, which end the <select> first.
            const std::size_t select = open.nearest({"select"});
            const std::size_t table = open.nearest({"table"});
            const bool openInTable =
                name == "table" || (isTablePart(name) && open.nearest({name}) >= table);
            if (select > 0 && table > 0 && table < select && openInTable) {
                open.closeFrom(select);
            }
            // The parser walks down its stack to the element or to a special one.
            scan.work +=
                open.depth() -
                std::min(open.depth(), std::max(open.nearest({name}), open.nearestSpecial())) + 1;
            if (open.nearest({"select"}) == 0 || isOneOf(name, {"select", "option", "optgroup"})) {
                closeAtEndTag(open, name);
            }
            next = tagEnd(page, at);
        } else if (rest[1] == '/') {
            next = tagEnd(page, at);
        } else if (isAsciiLetter(rest[1])) {
            std::size_t nameEnd = at + 1;
            while (nameEnd < page.size() && isTagNameCharacter(page[nameEnd])) {
                ++nameEnd;
            }
            const std::string name = asciiLowercase(page.substr(at + 1, nameEnd - at - 1));
            next = tagEnd(page, at);
            const bool selfClosing = next >= 2 && page[next - 2] == '/';
            // Inside <svg> and <math> a "/>" closes what it opens; in HTML it does not ("<div/>"
            // opens a <div> like "<div>"). An HTML element there ends the foreign content.
            const std::size_t foreignRoot = open.nearest({"svg", "math"});
            if (foreignRoot > 0 && leavesForeignContent(name)) {
                open.closeFrom(foreignRoot);
            }
            const bool foreign = open.nearest({"svg", "math"}) > 0;
            // The parser looks through its whole stack for a <p> to close before a block, and for
            // the list item to close before one.
            const bool looksForScope = closesParagraph(name) || isTablePart(name);
            scan.work += looksForScope ? open.depth() : 1;
            const std::size_t select = open.nearest({"select"});
            const std::size_t table = open.nearest({"table"});
            const bool inTable = table > 0 && table < select;
            const bool endsSelect = isOneOf(name, {"select", "input", "keygen", "textarea"}) ||
                                    ((isTablePart(name) || name == "table") && inTable);
            if (select > 0 && endsSelect) {
                // They end the <select>; a <select> ends it and opens nothing, the others then
                // open as ever.
                open.closeFrom(select);
                if (name == "select") {
                    at = page.find('<', next);
                    textBefore(std::min(next, page.size()),
                               at == std::string_view::npos ? page.size() : at);
                    continue;
                }
            }
            if (open.nearest({"select"}) > 0 &&
                !isOneOf(name, {"option", "optgroup", "script", "template", "style"})) {
                // What else a <select> holds the parser drops.
            } else if (isTablePart(name) && open.nearest({"table"}) == 0) {
                // Outside a table the parser drops a table's parts.
            } else if (isOneOf(name, {"html", "head", "body"})) {
                // Opened once, whatever the page repeats; the tree's root holds them.
            } else if (holdsRawText(name)) {
                scan.deepest = std::max(scan.deepest, open.depth() + 1);
                next = rawTextEnd(page, next, name);
            } else if (name == "plaintext") {
                // Everything after it is its text.
                break;
            } else if (isVoid(name) || (selfClosing && foreign)) {
                scan.work += open.reopenFormatting();
                scan.deepest = std::max(scan.deepest, open.depth() + 1);
            } else {
                closeBeforeOpening(open, name);
                if (reconstructsFormatting(name)) {
                    scan.work += open.reopenFormatting();
                }
                open.open(name);
                scan.deepest = std::max(scan.deepest, open.depth());
            }
        }
        at = page.find('<', next);
        textBefore(std::min(next, page.size()), at == std::string_view::npos ? page.size() : at);
    }
    scan.tooDeep = tooMuch();
    return scan;
}

std::size_t treeDepth(const GumboInternalNode* root, std::size_t limit)
{
    std::vector<std::pair<const GumboNode*, std::size_t>> pending{{root, 0}};
    std::size_t deepest = 0;
    while (!pending.empty() && deepest <= limit) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        if (node->type == GUMBO_NODE_DOCUMENT || node->type == GUMBO_NODE_ELEMENT ||
            node->type == GUMBO_NODE_TEMPLATE) {
            for (const GumboNode* child : childrenOf(node)) {
                pending.emplace_back(child, depth + 1);
            }
        }
    }
    return deepest;
}

} // namespace quillmoor::pages
