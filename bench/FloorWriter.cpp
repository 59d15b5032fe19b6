// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The floor for quillmoor-cli's speed: the least a program can do to write the same bytes for a
// list of plain, valid, distinct addresses. It reads standard input whole, escapes each byte from
// a table and writes through one 256 KiB buffer; it checks nothing, drops no duplicate and knows
// only the escapes of letters, digits, ".", "-" and "_".

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

// Splits each input line at its "@" and writes a page with one numbered link a line, then a script
// with two arrays, local parts and domains. The number in a link is the index into both arrays, so
// all three must keep the order of the input. Output passes through put, which gathers it in
// g_buffer, with g_used as the fill level, and writes only when the next piece would not fit. main
// therefore has to write the remainder itself at the end.
char g_buffer[256 * 1024];
std::size_t g_used = 0;

void put(std::string_view text)
{
    // No piece may be longer than the whole buffer, since flushing makes no more room than that. A
    // short write counts as a failure and ends the program.
    if (g_used + text.size() > sizeof g_buffer) {
        if (::write(STDOUT_FILENO, g_buffer, g_used) != static_cast<ssize_t>(g_used)) {
            std::_Exit(1);
        }
        g_used = 0;
    }
    std::memcpy(g_buffer + g_used, text.data(), text.size());
    g_used += text.size();
}

void putEscaped(std::string_view text)
{
    for (const char c : text) {
        char escape[5] = {'\\'};
        const auto byte = static_cast<unsigned char>(c);
        std::size_t length = 1;
        // The leading digit is left out when it would be zero: "a" is 97 and gives \141, while "."
        // is 46 and gives \56.
        if (byte >= 64) {
            escape[length++] = static_cast<char>('0' + byte / 64);
        }
        escape[length++] = static_cast<char>('0' + byte / 8 % 8);
        escape[length++] = static_cast<char>('0' + byte % 8);
        put({escape, length});
    }
}

void putArray(const std::vector<std::string_view>& halves)
{
    for (std::size_t k = 0; k < halves.size(); ++k) {
        put("\t\"");
        putEscaped(halves[k]);
        // A comma separates the elements, so the last one goes without.
        put(k + 1 < halves.size() ? "\",\r\n" : "\"\r\n");
    }
}

} // namespace

int main()
{
    std::string input;
    char chunk[1 << 16];
    for (ssize_t count; (count = ::read(STDIN_FILENO, chunk, sizeof chunk)) > 0;) {
        input.append(chunk, static_cast<std::size_t>(count));
    }
    // Both lists hold views into input, which must not change or go away from here on.
    std::vector<std::string_view> localParts;
    std::vector<std::string_view> domains;
    for (std::string_view rest = input; !rest.empty();) {
        // A last line without a newline ends at the end of the input; the same bound below keeps
        // remove_prefix within the view.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        const std::size_t at = line.find('@');
        localParts.push_back(line.substr(0, at));
        domains.push_back(line.substr(at + 1));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }

    put("<!-- Links people can click to email you: -->\r\n");
    for (std::size_t k = 0; k < localParts.size(); ++k) {
        put("<a href=\"/quillmoor.html\" onClick=\"javascript:unScramble(");
        put(std::to_string(k));
        put(");return false;\">Email me!</a><br>\r\n");
    }
    put("\r\n<!-- The javascript that will unscramble your email: -->\r\n<script>\r\nfunction "
        "unScramble() {\r\n\talert(\"To email me you need a browser compatible with Javascript "
        "1.1. Please update your browser\");\r\n}\r\n</script>\r\n<script "
        "language=\"JavaScript1.1\">\r\n<!--\r\nfunction unScramble(num) {\r\n\tvar usernames = "
        "new Array(\r\n");
    putArray(localParts);
    put(");\r\nvar domains = new Array(\r\n");
    putArray(domains);
    put(");\r\n\r\nnum = num ? num : 0;\r\n\r\nvar username = unescape(usernames[num]);\r\nvar "
        "domain = unescape(domains[num]);\r\nvar email = username+\"@\"+domain;\r\n\r\n"
        "document.location.href=\"mailto:\"+email;\r\n\r\n}\r\n//-->\r\n</script>\r\n");
    put({});
    return ::write(STDOUT_FILENO, g_buffer, g_used) == static_cast<ssize_t>(g_used) ? 0 : 1;
}
