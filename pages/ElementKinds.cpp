// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "ElementKinds.h"

#include "HtmlDocument.h"
#include "PageRewriter.h"

#include "HtmlEscape.h"
#include "MailtoUrl.h"

#include <algorithm>
#include <array>

namespace quillmoor::pages {

// Sorts the parser's elements by tag, class and content, and reads the few facts that comments,
// scripts and attributes add. No state is kept: each answer is worked out afresh from the Gumbo
// tree or the text passed in, and a tag that no list names gets the default answer. Code takes the
// most steps: a code, kbd or samp element counts as code unless its content or class marks it as
// an address, which draws on the mailto: test, while listing always counts and other elements go
// by their classes. Attribute pointers handed out belong to the tree and last no longer than it.
std::optional<std::string_view> rawTextReason(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_SCRIPT:
        return reason::InScript;
    case GUMBO_TAG_STYLE:
        return reason::InStyle;
    case GUMBO_TAG_TEXTAREA:
        return reason::InTextField;
    case GUMBO_TAG_TITLE:
        return reason::InTitle;
    case GUMBO_TAG_XMP:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_PLAINTEXT:
    case GUMBO_TAG_OPTION:
        return reason::InElementWithoutLinks;
    default:
        return std::nullopt;
    }
}

std::string_view commentText(std::string_view comment)
{
    // Longest first, since "<" also begins the other three and would leave "!--" in the text. Only
    // one opener is taken off.
    for (const std::string_view start : {"<!--", "<!", "</", "<"}) {
        if (comment.starts_with(start)) {
            comment.remove_prefix(start.size());
            break;
        }
    }
    // ">" comes last because the other two end in it. An unclosed comment matches none and keeps
    // its end, while "<!-->" has only ">" left by now and comes out empty.
    for (const std::string_view end : {"--!>", "-->", ">"}) {
        if (comment.ends_with(end)) {
            comment.remove_suffix(end.size());
            break;
        }
    }
    return comment;
}

bool definesUnScramble(std::string_view script)
{
    constexpr std::string_view Name = "unScramble";
    // Each occurrence is tried in turn, since a mere call such as "unScramble(x)" may stand before
    // the definition.
    for (auto at = script.find(Name); at != std::string_view::npos;
         at = script.find(Name, at + Name.size())) {
        std::string_view before = script.substr(0, at);
        // Only spaces and tabs are skipped, so a line break between the name and "function" or "="
        // keeps them from matching.
        while (!before.empty() && (before.back() == ' ' || before.back() == '\t')) {
            before.remove_suffix(1);
        }
        std::string_view after = script.substr(at + Name.size());
        while (!after.empty() && (after.front() == ' ' || after.front() == '\t')) {
            after.remove_prefix(1);
        }
        const bool declared = before.ends_with("function");
        // "unScramble = f" assigns, while "unScramble == f" and "unScramble === f" only compare.
        const bool assigned = after.starts_with("=") && !after.starts_with("==");
        if (declared || assigned) {
            return true;
        }
    }
    return false;
}

bool continuesRun(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_A:
    case GUMBO_TAG_ABBR:
    case GUMBO_TAG_B:
    case GUMBO_TAG_BDI:
    case GUMBO_TAG_BDO:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_CITE:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_DATA:
    case GUMBO_TAG_DEL:
    case GUMBO_TAG_DFN:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_I:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_INS:
    case GUMBO_TAG_KBD:
    case GUMBO_TAG_LABEL:
    case GUMBO_TAG_MARK:
    case GUMBO_TAG_NOBR:
    case GUMBO_TAG_Q:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SAMP:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP:
    case GUMBO_TAG_TIME:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_U:
    case GUMBO_TAG_VAR:
    case GUMBO_TAG_WBR:
        return true;
    default:
        return false;
    }
}

// Each tag here is also in continuesRun(), but not the reverse: a, code, img, q and others carry
// more than looks, so they continue a run without being presentational. Keep the two lists in step
// when adding a tag.
bool isPresentational(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_B:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_I:
    case GUMBO_TAG_MARK:
    case GUMBO_TAG_NOBR:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_U:
    case GUMBO_TAG_WBR:
        return true;
    default:
        return false;
    }
}

namespace {

// A class that marks code, as generators and highlighters write it: a whole class name, or the
// start of one ("highlight-python3", "language-rust").
struct CodeClass
{
    // Must be spelt in lower case: isCodeClass() lowers the page's class name but not this one.
    std::string_view name;
    bool prefix;
};

// Sphinx, Pygments, MkDocs and Jekyll ("highlight", "highlighter-rouge"), Hugo's Chroma, Python
// Markdown's "codehilite", pandoc's "sourceCode", highlight.js and Prism ("hljs", "language-",
// "lang-"), Google's "prettyprint", SyntaxHighlighter's "brush:", DocBook ("programlisting",
// "screen", "synopsis"), Texinfo ("example", "verbatim", "lisp"), Asciidoctor ("listingblock"),
// Org mode ("src"), Doxygen ("fragment"), rustdoc ("rust").
constexpr std::array<CodeClass, 23> CodeClasses = {{
    {"highlight", true},
    {"chroma", false},
    {"codehilite", false},
    {"sourcecode", false},
    {"hljs", false},
    {"language-", true},
    {"lang-", true},
    {"prettyprint", false},
    {"brush:", true},
    {"programlisting", false},
    {"screen", false},
    {"synopsis", false},
    {"funcsynopsis", false},
    {"example", false},
    {"example-preformatted", false},
    {"verbatim", false},
    {"lisp", false},
    {"listingblock", false},
    {"src", true},
    {"fragment", false},
    {"rust", false},
    {"code", false},
    {"console", false},
}};

// "Highlight-Python3" is lowered and matches the prefix "highlight", while "examples" does not
// match "example", which must be the whole name. A class value "brush: js" arrives here as two
// names, and "brush:" alone is enough.
bool isCodeClass(std::string_view name)
{
    const std::string lower = asciiLowercase(name);
    return std::any_of(CodeClasses.begin(), CodeClasses.end(), [&](const CodeClass& code) {
        return code.prefix ? std::string_view(lower).starts_with(code.name) : lower == code.name;
    });
}

// Calls visit with each name of an element's class attribute until it answers true.
template <typename Visit> bool anyClass(const GumboElement& element, Visit visit)
{
    const GumboAttribute* classes = gumbo_get_attribute(&element.attributes, "class");
    if (classes == nullptr) {
        return false;
    }
    std::string_view rest = classes->value;
    while (!rest.empty()) {
        const auto start = rest.find_first_not_of(" \t\n\f\r");
        if (start == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(start);
        // The last name has no space after it, so the search gives npos; min() turns that into the
        // length of what is left, which remove_prefix() below needs to stay in range.
        const auto length = std::min(rest.find_first_of(" \t\n\f\r"), rest.size());
        if (visit(rest.substr(0, length))) {
            return true;
        }
        rest.remove_prefix(length);
    }
    return false;
}

// Whether a link's own text shows an address.
bool showsAnAddress(const GumboNode* link)
{
    // Looks at direct text children only: an address wrapped in a further element inside the link
    // is not seen.
    for (const GumboNode* child : childrenOf(link)) {
        if (child->type == GUMBO_NODE_TEXT &&
            std::string_view(child->v.text.text).find('@') != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// A code element that stands for an address: its class says so, or all it holds is a mailto:
// link that shows its address, with the angle brackets that text puts around one.
bool isAddressMarkup(const GumboNode* node)
{
    const GumboElement& element = node->v.element;
    if (anyClass(element, [](std::string_view name) { return asciiLowercase(name) == "email"; })) {
        return true;
    }
    // Counts the links accepted so far; the loop gives up at the first child that does not fit.
    std::size_t links = 0;
    for (const GumboNode* child : childrenOf(node)) {
        if (child->type == GUMBO_NODE_ELEMENT) {
            // The increment stands last, so it runs only for a link that passed the other tests,
            // and a second such link already makes the element code.
            if (child->v.element.tag != GUMBO_TAG_A || mailtoHref(child->v.element) == nullptr ||
                !showsAnAddress(child) || ++links > 1) {
                return false;
            }
        } else if (child->type == GUMBO_NODE_TEXT) {
            const std::string_view text = trimmedHtmlSpace(child->v.text.text);
            // The parser has decoded references, so a bracket written as one arrives as the plain
            // character. "<>" passes as well, but a word or a comma beside the link does not.
            if (text != "<" && text != ">" && text != "<>" && !text.empty()) {
                return false;
            }
        } else if (child->type != GUMBO_NODE_WHITESPACE && child->type != GUMBO_NODE_COMMENT) {
            return false;
        }
    }
    // An empty element, or one with brackets alone, gets here with no link and so is still code.
    return links == 1;
}

} // namespace

bool holdsCode(const GumboNode* node)
{
    const GumboElement& element = node->v.element;
    switch (element.tag) {
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_KBD:
    case GUMBO_TAG_SAMP:
        // The element's other classes are not consulted here: with "email" among them it is no
        // code, even beside "highlight".
        return !isAddressMarkup(node);
    case GUMBO_TAG_LISTING:
        return true;
    default:
        return anyClass(element, isCodeClass);
    }
}

const GumboAttribute* mailtoHref(const GumboElement& element)
{
    if (element.tag != GUMBO_TAG_A && element.tag != GUMBO_TAG_LINK) {
        return nullptr;
    }
    const GumboAttribute* href = gumbo_get_attribute(&element.attributes, "href");
    return href != nullptr &&
                   asciiLowercase(trimmedHtmlSpace(href->value)).starts_with(MailtoScheme)
               ? href
               : nullptr;
}

std::optional<std::string_view> languageOf(const GumboElement& element)
{
    // "xml:lang" wins where both are present. An attribute that is there but empty still answers,
    // with an empty value, which differs from nullopt for an element that declares nothing.
    for (const char* name : {"xml:lang", "lang"}) {
        if (const GumboAttribute* language = gumbo_get_attribute(&element.attributes, name)) {
            return trimmedHtmlSpace(language->value);
        }
    }
    return std::nullopt;
}

// Walks the tree depth first, in document order, and the first usable declaration wins. A meta
// element that names "en, fr" yields nothing, so the walk goes on to a later one that names "en".
std::optional<std::string_view> declaredLanguage(const GumboNode* root)
{
    // Text and comment nodes end the walk here, as do template elements, which Gumbo gives a node
    // type of their own. The test must come before any read of v.element, because v is a union.
    if (root->type != GUMBO_NODE_DOCUMENT && root->type != GUMBO_NODE_ELEMENT) {
        return std::nullopt;
    }
    if (root->type == GUMBO_NODE_ELEMENT && root->v.element.tag == GUMBO_TAG_META) {
        const GumboAttribute* equiv =
            gumbo_get_attribute(&root->v.element.attributes, "http-equiv");
        const GumboAttribute* content = gumbo_get_attribute(&root->v.element.attributes, "content");
        // A list of several languages names none for the page, as the pragma's rules say.
        if (equiv != nullptr && content != nullptr &&
            asciiLowercase(trimmedHtmlSpace(equiv->value)) == "content-language" &&
            std::string_view(content->value).find(',') == std::string_view::npos) {
            return trimmedHtmlSpace(content->value);
        }
        return std::nullopt;
    }
    for (const GumboNode* child : childrenOf(root)) {
        // Tests whether a value is present, not whether it is empty: a content-language with empty
        // content also stops the search.
        if (const auto language = declaredLanguage(child)) {
            return language;
        }
    }
    return std::nullopt;
}

} // namespace quillmoor::pages
