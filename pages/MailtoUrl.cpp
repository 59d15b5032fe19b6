// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "MailtoUrl.h"

#include "AddressFinder.h"
#include "HtmlText.h"

#include "HtmlEscape.h"

#include <algorithm>

namespace quillmoor::pages {
namespace {

// Each address of a comma-separated list; "mailto:bug-time.org", a slip of the page's author,
// opens no address.
void addRecipients(std::string_view list, std::vector<std::string>& recipients)
{
    std::size_t start = 0;
    // The bound is inclusive so that the piece after the last comma is read too: in "a@x,b@y" (7
    // characters) start goes 0, 4, 8, and 8 ends the loop. An empty list gives one empty piece,
    // which has no "@" and is dropped.
    while (start <= list.size()) {
        const auto comma = std::min(list.find(',', start), list.size());
        // Split first and decoded after, so a "%2C" inside a recipient stays part of it and does
        // not start another.
        std::string recipient = percentDecoded(trimmedHtmlSpace(list.substr(start, comma - start)));
        if (recipient.find('@') != std::string::npos) {
            recipients.push_back(std::move(recipient));
        }
        start = comma + 1;
    }
}

} // namespace

MailtoUrl readMailtoUrl(std::string_view url)
{
    MailtoUrl mailto;
    url = trimmedHtmlSpace(url);
    // The scheme is cut by length, not compared, so the caller must pass a URL that begins with
    // it, in any case of letters.
    url.remove_prefix(std::min(url.size(), MailtoScheme.size()));
    // The fragment goes first: a "?" or "&" in it must not be taken for the start of a header
    // field.
    const auto hash = url.find('#');
    if (hash != std::string_view::npos) {
        // No mail program reads a fragment, but it stands in the page for harvesters.
        const std::string fragment = percentDecoded(url.substr(hash + 1));
        for (const AddressSpan& span : findAddresses(fragment, Reading::Url)) {
            mailto.fieldAddresses.push_back(addressAt(fragment, span));
        }
        url = url.substr(0, hash);
    }
    const auto question = url.find('?');
    addRecipients(url.substr(0, question), mailto.recipients);
    if (question == std::string_view::npos) {
        return mailto;
    }
    const std::string_view fields = url.substr(question + 1);
    std::vector<std::string_view> others;
    std::size_t start = 0;
    while (start <= fields.size()) {
        const auto amp = std::min(fields.find('&', start), fields.size());
        const std::string_view field = fields.substr(start, amp - start);
        const auto equals = field.find('=');
        // The name is decoded and lowercased before it is compared, so "TO=" and "%74o=" count as
        // "to"; a bare "to" without "=" stays among the others.
        if (equals != std::string_view::npos &&
            asciiLowercase(percentDecoded(field.substr(0, equals))) == "to") {
            addRecipients(field.substr(equals + 1), mailto.recipients);
        } else {
            others.push_back(field);
        }
        start = amp + 1;
    }
    // Written as the URL wrote them where no "to" field was taken out.
    const bool tookRecipients =
        others.size() !=
        static_cast<std::size_t>(std::count(fields.begin(), fields.end(), '&')) + 1;
    // Each "&" adds one piece: "to=a@b&cc=c@d" makes two, of which others keeps one, so the fields
    // are joined anew.
    if (!tookRecipients) {
        mailto.headerFields = fields;
    } else {
        for (const std::string_view field : others) {
            // Taking out a "to" also drops empty pieces: "to=a@b&&cc=c@d" leaves "cc=c@d".
            if (field.empty()) {
                continue;
            }
            if (!mailto.headerFields.empty()) {
                mailto.headerFields += '&';
            }
            mailto.headerFields += field;
        }
    }
    // Decoded only for the search, so that "cc=jane%40example.org" is found; headerFields itself
    // stays encoded.
    const std::string decoded = percentDecoded(mailto.headerFields);
    // Placed before the fragment's, in the order of the URL.
    std::vector<std::string> fieldAddresses;
    for (const AddressSpan& span : findAddresses(decoded, Reading::Url)) {
        fieldAddresses.push_back(addressAt(decoded, span));
    }
    fieldAddresses.insert(fieldAddresses.end(), mailto.fieldAddresses.begin(),
                          mailto.fieldAddresses.end());
    mailto.fieldAddresses = std::move(fieldAddresses);
    return mailto;
}

} // namespace quillmoor::pages
