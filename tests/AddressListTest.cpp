// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "AddressList.h"
#include "InMemoryWindowState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmoor {
namespace {

using Entries = std::vector<std::string>;

class AddressListTest : public ::testing::Test
{
protected:
    void type(const std::string& text)
    {
        state.setEmail(text);
        AddClick(state);
    }

    InMemoryWindowState state;
};

TEST_F(AddressListTest, AddWithEmptyFieldDoesNothing)
{
    type("");
    EXPECT_EQ(state.entryCount(), 0u);
    EXPECT_EQ(state.email(), "");
}

TEST_F(AddressListTest, AddMovesValidAddressIntoListInOrder)
{
    type("b@example.com");
    type("a@example.com");
    type("c@example.com");
    EXPECT_EQ(state.entries(), (Entries{"b@example.com", "a@example.com", "c@example.com"}));
    EXPECT_EQ(state.email(), "");
}

TEST_F(AddressListTest, RefusedAddressStaysInFieldAndListIsUnchanged)
{
    type("a@example.com");
    for (const std::string refused : {"not an address", " a@example.com", "a@example.com "}) {
        type(refused);
        EXPECT_EQ(state.email(), refused);
        AddClick(state);
        EXPECT_EQ(state.email(), refused);
        EXPECT_EQ(state.entries(), Entries{"a@example.com"});
    }
}

TEST_F(AddressListTest, DuplicateEmptiesFieldAndKeepsOneEntry)
{
    type("a@example.com");
    type("a@example.com");
    EXPECT_EQ(state.entries(), Entries{"a@example.com"});
    EXPECT_EQ(state.email(), "");
}

TEST_F(AddressListTest, AddressInOtherCaseIsNotADuplicate)
{
    type("a@example.com");
    type("A@example.com");
    EXPECT_EQ(state.entries(), (Entries{"a@example.com", "A@example.com"}));
}

TEST_F(AddressListTest, RemovedAddressCanBeAddedAgain)
{
    type("a@example.com");
    state.selectEntry(0);
    Button1Click(state);
    type("a@example.com");
    EXPECT_EQ(state.entries(), Entries{"a@example.com"});
}

TEST_F(AddressListTest, RemoveWithoutSelectionDoesNothing)
{
    type("a@example.com");
    type("b@example.com");
    state.setEmail("pending");
    Button1Click(state);
    EXPECT_EQ(state.entries(), (Entries{"a@example.com", "b@example.com"}));
    EXPECT_EQ(state.email(), "pending");
}

TEST_F(AddressListTest, RemoveDeletesSelectedEntryAndClearsSelection)
{
    type("a@example.com");
    type("b@example.com");
    type("c@example.com");
    state.setOutput("generated");
    state.selectEntry(1);
    Button1Click(state);
    EXPECT_EQ(state.entries(), (Entries{"a@example.com", "c@example.com"}));
    EXPECT_FALSE(state.hasSelectedEntry());
    EXPECT_EQ(state.output(), "generated");

    Button1Click(state);
    EXPECT_EQ(state.entryCount(), 2u);
}

} // namespace
} // namespace quillmoor
