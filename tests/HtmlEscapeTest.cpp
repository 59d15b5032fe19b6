// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "HtmlEscape.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(EscapeHtmlTest, EscapesMarkupQuotesAndEverythingBeyondAscii)
{
    EXPECT_EQ(escapeHtml("Tom & \"Jerry\" <'x'> \xC3\xA4\xE2\x82\xAC"),
              "Tom &amp; &quot;Jerry&quot; &lt;&#39;x&#39;&gt; &#228;&#8364;");
    EXPECT_EQ(escapeHtml("a\xFF"
                         "b"),
              "a&#65533;b");
}

} // namespace
} // namespace quillmoor
