#include "SnippetGenerator.h"

#include "AddressList.h"
#include "OctalEncoder.h"
#include "WindowState.h"

#include <string_view>
#include <utility>
#include <vector>

namespace quillmoor {
namespace {

constexpr std::string_view LinksComment = "<!-- Links people can click to email you: -->\r\n";
constexpr std::string_view LinkStart =
    "<a href=\"/quillmoor.html\" onClick=\"javascript:unScramble(";
constexpr std::string_view LinkEnd = ");return false;\">Email me!</a><br>\r\n";
constexpr std::string_view ScriptComment =
    "\r\n<!-- The javascript that will unscramble your email: -->\r\n";
constexpr std::string_view OldBrowserScript =
    "<script>\r\n"
    "function unScramble() {\r\n"
    "\talert(\"To email me you need a browser compatible with Javascript 1.1. Please update your "
    "browser\");\r\n"
    "}\r\n"
    "</script>\r\n";
constexpr std::string_view UsernamesStart = "<script language=\"JavaScript1.1\">\r\n"
                                            "<!--\r\n"
                                            "function unScramble(num) {\r\n"
                                            "\tvar usernames = new Array(\r\n";
constexpr std::string_view DomainsStart = ");\r\nvar domains = new Array(\r\n";
constexpr std::string_view Unscramble = ");\r\n"
                                        "\r\n"
                                        "num = num ? num : 0;\r\n"
                                        "\r\n"
                                        "var username = unescape(usernames[num]);\r\n"
                                        "var domain = unescape(domains[num]);\r\n"
                                        "var email = username+\"@\"+domain;\r\n"
                                        "\r\n"
                                        "document.location.href=\"mailto:\"+email";
constexpr std::string_view ScriptEnd = ";\r\n\r\n}\r\n//-->\r\n</script>\r\n";

constexpr std::string_view FalseAddressesStart =
    "\r\n<!-- Below is a list of false email addresses\r\n";
constexpr std::string_view FalseAddressesEnd = "-->";
constexpr int FalseAddressCount = 26;
constexpr int FalseAddressHalfLength = 10;
constexpr std::uint32_t FalseLocalCharCount = FalseAddressChars.size();
constexpr std::uint32_t FalseDomainCharCount = FalseLocalCharCount - 1; // all but the "_"
constexpr std::size_t FalseAddressLineLength = 2 * FalseAddressHalfLength + 1 + 4 + 2;

enum class Half { LocalPart, Domain };

// The local part is the text before the first at sign and the domain everything after it. An
// entry without an at sign cannot pass the Add command; it would give two empty halves.
std::string_view halfOf(std::string_view address, Half half)
{
    const auto at = address.find('@');
    if (at == std::string_view::npos) {
        return {};
    }
    return half == Half::LocalPart ? address.substr(0, at) : address.substr(at + 1);
}

// One element line of the usernames or the domains array per address, each half written as
// escapes straight into the text.
void appendArrayElements(std::string& text, const std::vector<std::string>& addresses, Half half)
{
    for (std::size_t k = 0; k < addresses.size(); ++k) {
        text += "\t\"";
        appendOctal(text, halfOf(addresses[k], half));
        text += k + 1 < addresses.size() ? "\",\r\n" : "\"\r\n";
    }
}

// Room for the whole text up front: for a long list, growing it step by step would copy it over
// and over. Most characters take four bytes as escapes.
std::size_t snippetCapacity(const std::vector<std::string>& addresses)
{
    constexpr std::size_t ElementFrames = 12; // per address: TAB, two quotes, comma, CR LF, twice
    constexpr std::size_t LongestNumber = 20; // digits of a std::size_t
    constexpr std::size_t FalseAddresses = FalseAddressesStart.size() +
                                           FalseAddressLineLength * FalseAddressCount +
                                           FalseAddressesEnd.size();
    std::size_t capacity = LinksComment.size() + ScriptComment.size() + OldBrowserScript.size() +
                           UsernamesStart.size() + DomainsStart.size() + Unscramble.size() +
                           ScriptEnd.size() + FalseAddresses;
    for (const std::string& address : addresses) {
        capacity +=
            LinkStart.size() + LongestNumber + LinkEnd.size() + ElementFrames + 4 * address.size();
    }
    return capacity;
}

std::string composeSnippet(const std::vector<std::string>& addresses)
{
    std::string text;
    text.reserve(snippetCapacity(addresses));
    text += LinksComment;
    for (std::size_t k = 0; k < addresses.size(); ++k) {
        text += LinkStart;
        text += std::to_string(k);
        text += LinkEnd;
    }
    text += ScriptComment;
    text += OldBrowserScript;
    text += UsernamesStart;
    appendArrayElements(text, addresses, Half::LocalPart);
    text += DomainsStart;
    appendArrayElements(text, addresses, Half::Domain);
    text += Unscramble;
    text += ScriptEnd;
    return text;
}

} // namespace

void SnippetGenerator::GenerateClick(WindowState& state)
{
    state.setOutput({});
    if (state.email() != "") {
        AddClick(state);
    }
    const std::size_t count = state.entryCount();
    if (count == 0) {
        return;
    }

    std::vector<std::string> addresses;
    addresses.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        addresses.push_back(state.entry(k));
    }

    std::string text = composeSnippet(addresses);
    if (state.falseAddressesWanted()) {
        AppendFalseAddresses(text);
    }
    state.setOutput(std::move(text));
}

void SnippetGenerator::AppendFalseAddresses(std::string& text)
{
    text += FalseAddressesStart;
    for (int line = 0; line < FalseAddressCount; ++line) {
        appendFalseAddress(text);
    }
    text += FalseAddressesEnd;
}

void SnippetGenerator::appendFalseAddress(std::string& text)
{
    for (int i = 0; i < FalseAddressHalfLength; ++i) {
        text += FalseAddressChars[m_random.NextRandom(FalseLocalCharCount)];
    }
    text += '@';
    for (int i = 0; i < FalseAddressHalfLength; ++i) {
        text += FalseAddressChars[m_random.NextRandom(FalseDomainCharCount)];
    }
    text += ".com\r\n";
}

} // namespace quillmoor
