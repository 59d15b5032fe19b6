// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {
namespace {

std::vector<std::string_view> held(const AddressIndex& index)
{
    return {index.addresses().begin(), index.addresses().end()};
}

TEST(AddressIndexTest, KeepsOrderAndDropsByteEqualDuplicates)
{
    AddressIndex index;
    index.reserve(4);
    EXPECT_TRUE(index.insert("b@example.com"));
    EXPECT_TRUE(index.insert("a@example.com"));
    EXPECT_FALSE(index.insert("b@example.com"));
    EXPECT_TRUE(index.insert("B@example.com"));
    EXPECT_TRUE(index.insert("b@example.co"));
    EXPECT_EQ(held(index), (std::vector<std::string_view>{"b@example.com", "a@example.com",
                                                          "B@example.com", "b@example.co"}));
}

TEST(AddressIndexTest, HoldsViewsOfTheCallersText)
{
    const std::string text = "jane@example.org";
    AddressIndex index;
    index.insert(text);
    EXPECT_EQ(index.addresses().front().data(), text.data());
}

// Past what was reserved, and with many addresses in one probe sequence's reach.
TEST(AddressIndexTest, GrowsBeyondItsReservationAndFindsEveryDuplicate)
{
    std::vector<std::string> addresses;
    for (int i = 0; i < 50'000; ++i) {
        addresses.push_back("user" + std::to_string(i) + "@example.com");
    }
    AddressIndex index;
    index.reserve(10);
    for (const std::string& address : addresses) {
        ASSERT_TRUE(index.insert(address)) << address;
    }
    for (const std::string& address : addresses) {
        const std::string copy = address;
        ASSERT_FALSE(index.insert(copy)) << address;
    }
    ASSERT_EQ(index.size(), addresses.size());
    EXPECT_EQ(index.addresses()[49'999], "user49999@example.com");
}

TEST(AddressIndexTest, InsertSoonAddsOnTheNextCallOrWhenFinished)
{
    AddressIndex index;
    index.insertSoon("a@example.com");
    index.insertSoon("a@example.com");
    index.insertSoon("b@example.com");
    EXPECT_EQ(held(index), std::vector<std::string_view>{"a@example.com"});
    index.finishInserting();
    index.finishInserting();
    EXPECT_EQ(held(index), (std::vector<std::string_view>{"a@example.com", "b@example.com"}));
    EXPECT_FALSE(index.insert("b@example.com"));
}

TEST(AddressIndexTest, EmptyAddressIsAnAddressLikeAnyOther)
{
    AddressIndex index;
    EXPECT_TRUE(index.insert(""));
    EXPECT_FALSE(index.insert(""));
    EXPECT_EQ(index.size(), 1u);
}

} // namespace
} // namespace quillmoor
