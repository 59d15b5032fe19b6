// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

// What the commands read and write of the main window: the address field, the address list
// with its selection, the output pane and the false-address check box. The window implements
// it over its own controls; the command-line tool and the tests use InMemoryWindowState.
//
// Text is 8-bit: one byte per character, bytes 128 to 255 being the Latin-1 characters.
class WindowState
{
public:
    virtual ~WindowState() = default;

    // Nothing when the field holds a character that 8-bit text cannot hold: such an address can
    // be neither accepted nor converted without changing it.
    virtual std::optional<std::string> email() const = 0;
    virtual void setEmail(std::string text) = 0;

    virtual std::size_t entryCount() const = 0;
    virtual std::string entry(std::size_t index) const = 0;
    // Every entry, in list order, to be read without copying where the list holds 8-bit text
    // itself; otherwise the entries are converted into storage, which the views point into.
    virtual std::vector<std::string_view> entryTexts(std::deque<std::string>& storage) const;
    // Byte-exact and case-sensitive.
    virtual bool containsEntry(const std::string& address) const = 0;
    virtual void appendEntry(const std::string& address) = 0;
    virtual bool hasSelectedEntry() const = 0;
    // Removes the selected entry; afterwards no entry is selected.
    virtual void removeSelectedEntry() = 0;

    virtual std::string output() const = 0;
    virtual void setOutput(std::string text) = 0;

    virtual bool falseAddressesWanted() const = 0;

protected:
    WindowState() = default;
    WindowState(const WindowState&) = default;
    WindowState& operator=(const WindowState&) = default;
};

} // namespace quillmoor
