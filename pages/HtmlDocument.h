// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#pragma once

#include <gumbo.h>

#include <memory>
#include <string_view>

namespace quillmoor::pages {

// A page parsed by gumbo, an HTML5 parser that keeps every node's place in the page's bytes.
// The page must outlive the document: the nodes point into it.
class HtmlDocument
{
public:
    explicit HtmlDocument(std::string_view page);

    const GumboNode* root() const { return m_output->document; }

private:
    std::unique_ptr<GumboOutput, void (*)(GumboOutput*)> m_output;
};

// The items of one of gumbo's vectors as T, walked where they stand: the walk visits every node
// of every page, so it copies none of them.
template <typename T> class GumboItems
{
public:
    explicit GumboItems(const GumboVector& vector)
        : m_begin(vector.data), m_end(vector.data + vector.length)
    {
    }

    class Iterator
    {
    public:
        explicit Iterator(void* const* at) : m_at(at) {}
        const T* operator*() const { return static_cast<const T*>(*m_at); }
        Iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_at != other.m_at; }

    private:
        void* const* m_at;
    };

    Iterator begin() const { return Iterator(m_begin); }
    Iterator end() const { return Iterator(m_end); }

private:
    void* const* m_begin;
    void* const* m_end;
};

// The children of the document or of an element.
GumboItems<GumboNode> childrenOf(const GumboNode* node);
GumboItems<GumboAttribute> attributesOf(const GumboElement& element);
// The bytes a piece of the page stands for; empty for what the parser inserted.
std::string_view rawOf(const GumboStringPiece& piece);

} // namespace quillmoor::pages
