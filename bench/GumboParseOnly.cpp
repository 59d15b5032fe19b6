// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

// The measure for the page mode: parsing the same pages with gumbo and nothing else. Reads
// every *.html file under a folder whole, as quillmoor-cli --pages does, and parses it.

#include <gumbo.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        return 2;
    }
    std::size_t documents = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1])) {
        if (!entry.is_regular_file() || entry.path().extension() != ".html") {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string page{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
        GumboOutput* output =
            gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size());
        documents += output->document != nullptr ? 1 : 0;
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
    return documents > 0 ? 0 : 1;
}
